#pragma once

// Where the payment schedule window opens: where the user left it in an earlier run (its place
// and size kept in the per-user store), unless that would be out of the user's reach; otherwise
// beside the calculator window, so that the fields just typed stay in view.

class QWidget;

namespace plimsa {

// Before the window is shown: on its first opening from the store or beside `calculator`; on a
// later one where it was, unless no screen would show a handhold of it there.
void placeScheduleWindow(QWidget& window, const QWidget& calculator, bool firstOpening);

// Keeps the window's place and size for the next run.
void keepScheduleWindowPlace(const QWidget& window);

}  // namespace plimsa
