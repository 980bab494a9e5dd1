// The scenario commands of the publisher's service panels: the sensitive-word filter's three
// tests, run as other code would run them (so they log what they log), with their answers
// checked.
//
//   expect badword have|is|isnot "TEXT" true|false
//       have: HaveBadWord (TEXT contains a blocked word), is: IsBadWord (TEXT is one),
//       isnot: IsNotBadWord
#include "app/scenario/command_set.h"
#include "app/scenario/scenario.h"
#include "services/badword/bad_word_filter.h"

namespace app {

namespace {

const CommandRegistrar registrar({
    {"expect badword", {Form::Any, Form::Any, Form::Bool}, {}, false, "expect badword have|is|isnot \"TEXT\" true|false",
     [](Scenario& s, const Args& a) {
         bool (*test)(std::string_view) = nullptr;
         if (a[0] == "have") test = &BadWordTest::HaveBadWord;
         else if (a[0] == "is") test = &BadWordTest::IsBadWord;
         else if (a[0] == "isnot") test = &BadWordTest::IsNotBadWord;
         else s.fail("expect badword takes have, is or isnot, not " + quote(a[0]));
         const bool found = test(a[1]);
         s.expect(found == (a[2] == "true"), a[0] + " " + quote(a[1]) + " " + a[2], found ? "true" : "false");
     }},
});

}  // namespace

}  // namespace app
