#pragma once
// The values in force at start-up before the preferences file is read: those
// of a first start. The preferences tests read a file from them.
void SetFirstStartValues();
