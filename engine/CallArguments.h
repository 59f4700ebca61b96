// The arguments of a message-box call: the source between its parentheses,
// split at the commas outside nested brackets and literals.
#pragma once

#include "CallFinder.h"

#include <vector>

namespace CallReading {

struct TArgument {
    std::size_t Begin = 0, End = 0;  // source between the parenthesis or commas around it
};

// The arguments up to the closing parenthesis. Also settles the dialect of a
// bare call. Refuses a call that is not closed, or has more arguments than
// any overload takes.
std::vector<TArgument> SplitArguments(TText Text, const TCall& Call, TPassedOver& PassedOver, TDialect& Dialect);

}  // namespace CallReading
