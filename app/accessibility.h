// The program's own accessible interfaces: the board as a table of squares and the notifier as
// a notification. Installed before the first window exists, so that no widget keeps the
// generic interface Qt would otherwise make for it.
#pragma once

namespace accessibility {

void installFactory();

}  // namespace accessibility
