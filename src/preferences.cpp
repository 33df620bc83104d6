#include "preferences.h"

namespace preferences {

std::int32_t WhitePlayer = 0;
std::int32_t BlackPlayer = 0;

}  // namespace preferences
