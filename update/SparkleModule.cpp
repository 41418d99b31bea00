#include "update/SparkleModule.h"

namespace SparkleModule {
bool CheckAtStart = false;

void InitSparkle() {}
}  // namespace SparkleModule
