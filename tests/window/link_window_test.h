#pragma once

// What the About window's tests and its link labels' tests share: the window fixture with the
// links the desktop was asked to open, and the colours the labels are designed with.

#include "tests/support/designed_colours.h"
#include "tests/support/opened_links.h"
#include "tests/support/window_fixture.h"

namespace plimsa {

using test_support::kGreen;
using test_support::kLinkColour;
using test_support::kRed;

class LinkWindowTest : public test_support::WindowTest {
  protected:
    test_support::OpenedLinks links;
};

}  // namespace plimsa
