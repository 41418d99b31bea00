#include "calculator/TimeCalc.h"

namespace TimeCalc {
void SetTimeLangage() {}
}  // namespace TimeCalc
