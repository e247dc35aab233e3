#pragma once

// The payment schedule window's choices kept between runs: its view, its first payment date, its
// extra payments and its rate changes and fees, with whether their fields are shown. The plan is
// kept in a form every region reads alike and comes back in the region's writing of the next run;
// extra payments of a store from before that form come back as they were typed. Like its place
// and size (schedule_placement.h) they go to the per-user store only, in the window's own group,
// which the calculator's eight values never meet. Kept at best: a store that cannot be opened or
// written is as if nothing were kept; a stored value that makes no sense reads as the default,
// and a part of the plan that does not read back leaves the window without it, losing no other
// choice. The same group keeps the folder a CSV was last saved to, where the save dialog opens.

namespace plimsa {

class ScheduleWindow;

// On the window's first opening in a run, before it is given a loan.
void restoreScheduleWindowChoices(ScheduleWindow& window);
void keepScheduleWindowChoices(const ScheduleWindow& window);

}  // namespace plimsa
