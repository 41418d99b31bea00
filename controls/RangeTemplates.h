#pragma once
// The templates of the numeric field's range messages, in the interface
// languages; NumberScanner::RangeMessage fills them in.
#include "platform/String.h"

namespace RangeTemplates {
// Range message templates of the interface language (0 English, 1 French,
// 2 German); any other language leaves them as they are.
void Templates(int langage, String& strMin, String& strMax);
}  // namespace RangeTemplates
