#pragma once
// A file opened for reading by its path's bytes. Qt opens files by text, which
// cannot name every byte a folder's name may hold: a bundle installed in a
// folder whose name is not UTF-8 would find none of its files so. The path
// given here turns back into the system's bytes (FileName) and the file is
// opened by them.
//
// Only a regular file is opened: a pipe in its place would keep the reader
// waiting for ever, and opening a device can act on it. The file is opened so
// that it cannot block, and looked at again once open in case it was swapped.
#include <QFile>
#include <memory>
#include "platform/String.h"

namespace ReadableFile {
// Null on failure, with `code` telling why as FolderItem's error codes do:
// kFileNotFound when there is no such file (also when the path is a folder),
// kAccessDenied when it may not be read, kInvalidName when it is not a regular
// file or its links loop.
std::unique_ptr<QFile> Open(const String& path, int& code);
}  // namespace ReadableFile
