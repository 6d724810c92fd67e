#pragma once
// What a calculator's logic yields for a set of input texts.

#include <string>
#include <utility>

namespace lanzhou::numeric {

struct Outcome {
    enum class Kind { Nothing, Prompt, Result };

    Kind kind = Kind::Nothing;
    std::string text;  // the prompt or the result text; empty for Nothing

    static Outcome nothing() { return {}; }
    static Outcome prompt(std::string text) { return {Kind::Prompt, std::move(text)}; }
    static Outcome result(std::string text) { return {Kind::Result, std::move(text)}; }

    bool operator==(const Outcome&) const = default;
};

}  // namespace lanzhou::numeric
