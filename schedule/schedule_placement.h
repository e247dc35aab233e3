#pragma once

// Where the payment schedule window opens: where the user left it in an earlier run (its place
// and size kept in the per-user store), unless that would be out of the user's reach; otherwise
// beside the calculator window, so that the fields just typed stay in view.

class QWidget;

namespace plimsa {

// Before the window is shown: on its first opening from the store or beside `calculator`; on a
// later one where it was, unless no screen would show a handhold of it there.
void placeScheduleWindow(QWidget& window, const QWidget& calculator, bool firstOpening);

// Once the window shows with a frame of its own (a window manager may draw a larger one around a
// resizable window than around the calculator, which stood in for it), moves and shrinks it as
// far as it then pokes past the screen's available area.
void settleScheduleWindow(QWidget& window);

// Keeps the window's place and size for the next run.
void keepScheduleWindowPlace(const QWidget& window);

}  // namespace plimsa
