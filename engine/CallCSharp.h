// MessageBox.Show's arguments: which is which (the owner overloads, named
// arguments in any order), its enums, read by the one table of flags
// (BoxFlags.h), and its options and Help button, which the window cannot
// show.
#pragma once

#include "CallArguments.h"
#include "BoxFlags.h"

#include <array>
#include <optional>
#include <vector>

namespace CallReading {

// The arguments of MessageBox.Show by what they are, given in order or by name.
enum TShowSlot : std::size_t {
    OwnerSlot,
    TextSlot,
    CaptionSlot,
    ButtonsSlot,
    IconSlot,
    DefaultButtonSlot,
    OptionsSlot,
    HelpSlot,
    HelpTopicSlot,
    HelpParameterSlot,
    SlotCount
};

using TShowArguments = std::array<std::optional<TArgument>, SlotCount>;

// Refuses an argument named twice or by a name that MessageBox.Show lacks.
TShowArguments ArrangeShowArguments(TText Text, const std::vector<TArgument>& Arguments, TPassedOver& PassedOver);

// The style word of the buttons, the icon and the default button given:
// MessageBoxButtons.YesNo and the like, or fully qualified.
TStyleWord ReadShowStyle(TText Text, const TShowArguments& Arguments, TPassedOver& PassedOver);

// Refuses options other than none, and a Help button.
void RefuseOptionsAndHelp(TText Text, const TShowArguments& Arguments, TPassedOver& PassedOver);

}  // namespace CallReading
