#pragma once
#include <string>
#include <string_view>

namespace Tervalo::PetTexts {

// Every "[n]"-style marker in text replaced by value.
std::string Replace(std::string text, std::string_view marker, std::string_view value);
// The text of a key the item table names: a key without a text gives the empty text and one error line
// naming it, so one bad row does not stop the screen.
std::string LocalizeItem(std::string_view key);

}  // namespace Tervalo::PetTexts
