#pragma once

#include <initializer_list>

/// Has the handler take each of these signals, but for one that the process was started with ignored, as by nohup or
/// for a shell's background job, which goes on being ignored. A call that a signal interrupts starts again.
void CatchSignals(std::initializer_list<int> signals, void (*handler)(int));
