/*
 * Turns a file error code into a message in the interface language, and shows such texts in a
 * caution box.
 */
#include "texts/FileErrors.h"

#include <utility>

#include "platform/FolderItem.h"
#include "platform/MsgBox.h"
#include "platform/NumberText.h"
#include "texts/RiredBasic.h"

namespace FileErrors {
namespace {
// Codes that have their own message; each entry points at the RiredBasic string, so Message reads
// whatever text the last language pass assigned.
const std::pair<int, const String*> kOwnMessages[] = {
    {FolderItem::kDestinationDoesNotExist, &RiredBasic::StrDestDoesNotExistError},
    {FolderItem::kFileNotFound, &RiredBasic::StrFileNotFound},
    {FolderItem::kAccessDenied, &RiredBasic::StrAccessDenied},
    {FolderItem::kNotEnoughMemory, &RiredBasic::StrNotEnoughMemory},
    {FolderItem::kFileInUse, &RiredBasic::StrFileInUse},
    {FolderItem::kInvalidName, &RiredBasic::StrInvalidName},
};
}  // namespace

String Message(const String& displayName, int code) {
  for (const auto& [known, text] : kOwnMessages)
    if (code == known) return displayName + EndOfLine + *text;
  // Any other code, for example 7, gives the read/write prefix, the name, a new line, then the
  // unknown-error text followed by " (7).".
  return RiredBasic::StrIOError + displayName + EndOfLine + RiredBasic::UnKnownError + " (" + Str(code) + ").";
}

void ShowCaution(const String& text) { MsgBox(text, MsgBoxIcon::Caution, RiredBasic::Warning + " !"); }
}  // namespace FileErrors
