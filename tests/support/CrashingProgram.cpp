// A test program that crashes before it writes anything: the test kit's start of test programs
// (tools/run-started.sh) says so at once and does not take it for a program that did not start
// (tests/support/StartAgainTest.sh).
#include <windows.h>

int main()
{
    RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return 0;
}
