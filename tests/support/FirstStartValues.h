#pragma once
// The values in force at start-up before the preferences file is read: those
// of a first start. The preferences tests and the preferences fuzz target both
// read a file from them.
void SetFirstStartValues();
