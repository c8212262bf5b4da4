#pragma once
// Scenario scripts: one command a line, `#` comments, words split on blanks,
// double quotes keep a word whole ("Main Camera/Rig", "a text with spaces").

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hover {

struct ScriptLine {
  int number = 0;                  // 1-based line in the file
  std::string text;                // the line as written, trimmed
  std::vector<std::string> words;  // quotes removed
  // Per word: how many of its characters were inside a leading quoted part
  // ("\"My.Obj\".position" -> 6), or -1 when it did not start with a quote.
  std::vector<int> quoted;
};

struct Script {
  std::string file;  // as given on the command line
  std::vector<ScriptLine> lines;
};

// Splits one line; an unclosed quote is reported through `error`.
ScriptLine tokenize(const std::string& text, int number, std::string& error);
// Splits a script's text; `file` names it in messages. A line that cannot be
// split, and a script with no command, are reported in `errors`.
Script parseScript(std::string_view text, const std::string& file, std::vector<std::string>& errors);
// Reads a file (not a folder) and parses it.
Script readScript(const std::filesystem::path& path, std::vector<std::string>& errors);

}  // namespace hover
