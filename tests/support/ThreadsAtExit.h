#pragma once
// Qt ends its own threads (the X connection's event reader, the session bus
// connection's) when the application object and Qt's globals go, and its wait
// returns once a thread has signalled its end, before the thread is gone. The
// leak checker of a sanitizer build runs last at exit and suspends every
// thread of the process to read their memory; a thread still tearing itself
// down then crashes the checker's tracer. So the tests' main lets the leak
// check begin only once the process is down to its main thread.

// Makes the exit wait, after every exit step registered later (Qt's globals
// among them) and before the leak check, until no other thread runs, for at
// most a few seconds; names the threads still running then on standard error.
// Call it first thing in main.
void AwaitOtherThreadsAtExit();
