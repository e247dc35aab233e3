#pragma once

// How often a loan is paid, and the names the program gives each frequency.

#include "calc/messages.h"

namespace plimsa {

enum class Period { Weekly, Fortnightly, Monthly };

int periodsPerYear(Period period);

// The caption of the payment choice and field for a frequency, e.g. "Monthly Payment".
Message paymentCaption(Period period);

}  // namespace plimsa
