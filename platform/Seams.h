#pragma once
// Replaceable system services: tests swap them for recorders.
#include <exception>
#include <functional>
#include "platform/MsgBox.h"
#include "platform/String.h"

struct MsgBoxCall {
  String Text;
  MsgBoxStyle Style = {};
  String Title;
};

namespace Seams {
// Shows a message box and returns the pressed button.
using MsgBoxHandler = std::function<MsgBoxResult(const MsgBoxCall&)>;
void SetMsgBoxHandler(MsgBoxHandler handler);        // empty: real message boxes
void SetBeepHandler(std::function<void()> handler);  // empty: the system bell
// Opens an address that ShowURL accepts and returns whether it could; empty: the
// desktop's handler.
void SetShowURLHandler(std::function<bool(const String&)> handler);
// Opens a document given by its absolute path and returns whether it could;
// empty: the desktop's application for the file.
void SetLaunchHandler(std::function<bool(const String&)> handler);
// Receives the names of the steps that Trace marks (start-up); empty: ignored.
void SetTraceHandler(std::function<void(const String&)> handler);
// Receives an exception that escapes an event while there is no application
// object to take it; empty: it is written to the log.
void SetOrphanExceptionHandler(std::function<void(const std::exception&)> handler);
}  // namespace Seams

// Marks a step of a sequence whose order matters, for tests to follow.
void Trace(const String& step);
