#pragma once
// Reading the asset folder's JSON files, and the small text helpers their
// error messages share.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hover::jsonfiles {

// How messages name a file: from the asset folder's own name down
// ("assets/scenes/Level3.json"), whatever the folder's full path.
std::string label(const std::filesystem::path& assets, std::string_view relative);

// The parsed document, or null with `error` set to "LABEL: line L, column C: what"
// for bad JSON (see parseJson) and "LABEL: cannot read the file" when it cannot be opened.
std::shared_ptr<const nlohmann::json> read(const std::filesystem::path& file, const std::string& label,
                                           std::string& error);
std::shared_ptr<const nlohmann::json> parse(std::string_view text, const std::string& label, std::string& error);
// The file's bytes, or false with `error` set as read() sets it.
bool readText(const std::filesystem::path& file, const std::string& label, std::string& text, std::string& error);

// A scene or template is named by its file name alone: no folders, no way out
// of its folder (no '/' or '\\', no leading '.').
bool plainName(std::string_view name);

// One JSON pointer segment ("a/b" becomes "a~1b").
std::string escape(std::string_view segment);

// " (did you mean 'X'?)" for the closest candidate, or nothing.
std::string didYouMean(std::string_view name, const std::vector<std::string>& candidates);

// "a number", "a text", ... for "expected ..., got ..." messages.
std::string kindOf(const nlohmann::json& value);

}  // namespace hover::jsonfiles

