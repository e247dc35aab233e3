#pragma once

// What screen readers are told about a link label: a link, named by its caption, whose value is
// the address a click opens and whose press action clicks it. Like any label it takes no focus.

namespace plimsa {

// Makes Qt's accessibility ask us for the link labels' interfaces. Safe to call more than once;
// every link label calls it when it is made.
void installURLLabelAccessibility();

}  // namespace plimsa
