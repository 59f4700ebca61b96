#include "BoxStyle.h"

TStyleWord ComposeBoxStyle(TBoxIcon Icon, std::optional<TGridCell> Cell)
{
    TStyleWord style = static_cast<TStyleWord>(Icon);
    if (Cell)
        style += static_cast<TStyleWord>(Cell->Buttons) + static_cast<TStyleWord>(Cell->Default);
    return style;
}

std::string StyleWordText(TStyleWord Style)
{
    return std::to_string(Style);
}
