#include "recent/OpenRecentModule_200.h"

namespace OpenRecentModule_200 {
void InitRecents() {}
}  // namespace OpenRecentModule_200
