// What a running scenario offers its commands: the engine, target lookup, expectations and the
// transcript's log and error lines.
#pragma once

#include <any>
#include <memory>
#include <ostream>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace app {

// A fault of the script found while running it (unknown target, operation or scene): the run
// stops and exits 2.
struct ScenarioError {
    std::string message;
};

class Scenario {
public:
    Scenario(eng::Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

    eng::Engine& engine() { return engine_; }
    std::ostream& out() { return out_; }
    int line() const { return line_; }
    void setLine(int line) { line_ = line; }

    // The object a target names; throws ScenarioError when none matches.
    eng::GameObject& target(const std::string& spec);
    [[noreturn]] void fail(std::string message) { throw ScenarioError{std::move(message)}; }
    // Counts an expectation; a failed one prints what was expected and what was found.
    void expect(bool held, const std::string& expected, const std::string& found);
    // A runner note on the current line.
    void note(const std::string& text);
    // Log (or error) lines since the start; expect log / error move their marks.
    std::vector<std::string>& lines(bool errors) { return errors ? errors_ : logs_; }
    std::size_t& mark(bool errors) { return errors ? errorMark_ : logMark_; }

    int expectations() const { return expectations_; }
    int failures() const { return failures_; }

    // State a command module keeps for the length of one script.
    template <class T>
    T& state() {
        auto& slot = states_[std::type_index(typeid(T))];
        if (!slot.has_value()) slot = std::make_shared<T>();
        return *std::any_cast<std::shared_ptr<T>&>(slot);
    }

private:
    eng::Engine& engine_;
    std::ostream& out_;
    int line_ = 0;
    std::vector<std::string> logs_;
    std::vector<std::string> errors_;
    std::size_t logMark_ = 0;
    std::size_t errorMark_ = 0;
    int expectations_ = 0;
    int failures_ = 0;
    std::unordered_map<std::type_index, std::any> states_;
};

// Argument helpers for commands; the parser has checked the form already.
double toNumber(const std::string& word);
long long toInteger(const std::string& word);
std::string quote(std::string_view text);

}  // namespace app
