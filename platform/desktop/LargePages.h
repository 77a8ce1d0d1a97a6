/// Lays the heap on the processor's large pages, where the system lets a program ask for them.
#pragma once

namespace vesk::platform {

/// Once, before the content is loaded: what is allocated earlier stays on small pages. From then on the heap keeps
/// what it has taken from the system. Does nothing where the C library or the system has no such pages, and under the
/// sanitizers, which keep a heap of their own.
///
/// A battle's crowd is a few thousand small objects, each unit's spread over some dozens of lines of memory, and a
/// frame visits all of them: at 1,600 units that is about 9,000 pages of 4 KB, more than the processor can keep the
/// addresses of, so that most visits also wait for a walk of the page tables. On pages of 2 MB the whole heap of a
/// battle is a few dozen. On the desktop this cut a unit's share of a 1,600-unit step by a tenth (the step of
/// 200 units, whose pages the processor can keep, did not move).
void PutTheHeapOnLargePages();

}  // namespace vesk::platform
