/*
 * Builds the about box's system strings from QSysInfo's product and kernel data.
 */
#include "platform/SystemInformation.h"

#include <QSysInfo>

String SystemInformation::OSVersionString() {
  return "Version " + QSysInfo::productVersion() + " (" + QSysInfo::kernelType() + " " + QSysInfo::kernelVersion() +
         ")";
}

String SystemInformation::OSName() { return QSysInfo::prettyProductName(); }
