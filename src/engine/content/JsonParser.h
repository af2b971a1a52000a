#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace engine
{

// Like the library's own parse, which would let a repeated key silently replace the first. Linear in the text, and
// copes with any depth. Throws ContentError; the file's name is for its message.
nlohmann::json ParseJson(std::string_view text, std::string_view fileName);

} // namespace engine
