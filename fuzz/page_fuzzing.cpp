// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_fuzzing.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "exceptions.h"
#include "fuzz_check.h"
#include "number_text_shape.h"
#include "page_view.h"

namespace zemlix::fuzz {

namespace {

// Runs a page's calculation on texts cut from the fuzz input and holds its reads, writes, messages
// and exceptions to the PageLayout. For each separator, fuzzPage calls calculateOnce, which fills
// the edits through editTexts and hands the page a fresh CheckingView. The view aborts at the
// moment of a wrong read or write; conditions on the run as a whole, such as every result line
// being written, are judged from its records once calculate has returned or thrown.
constexpr std::string_view kHeading = "Результаты расчета";
constexpr std::string_view kMissingValues = "Введите недостающие величины";
constexpr std::string_view kSqrtDomain = "sqrt: DOMAIN error";
constexpr std::string_view kPowOverflow = "pow: OVERFLOW error";
constexpr int kSingleExponentDigits = 2;

// A page that holds the edit texts, and checks and records every label
// write as it happens.
class CheckingView : public calc::PageView {
public:
    // The view owns the edit texts but only refers to the layout and the input, so both must
    // outlive it.
    CheckingView(const PageLayout& layout, std::map<std::string_view, std::string> edits,
                 char separator, std::string_view input)
        : layout_(layout), edits_(std::move(edits)), separator_(separator), input_(input) {}

    std::string_view text(std::string_view control) const override {
        const auto edit = edits_.find(control);
        require(edit != edits_.end(), "the calculation read a control that is not its page's edit",
                input_);
        return edit->second;
    }

    void setText(std::string_view control, std::string_view text) override {
        // The set stores views of the caller's characters, not copies, so a label name must stay
        // alive until the last wrote() call.
        written_.insert(control);
        if (control == layout_.heading) {
            require(text == kHeading, "the results heading got another text", input_);
            return;
        }
        if (control == layout_.prompt) {
            require(text.empty(), "the calculation wrote the prompt label other than empty",
                    input_);
            return;
        }
        for (const ResultLineLayout& line : layout_.resultLines) {
            if (control == line.label) {
                checkResultLine(line, text);
                return;
            }
        }
        fail("the calculation wrote a label that is not its page's", input_);
    }

    // The number handed over with a result line is the one its text shows.
    void setResultLine(std::string_view label, std::string_view text,
                       std::string_view number) override {
        // This has to come first: it proves that the text holds the prefix and suffix, so the
        // substr below cannot start past the end.
        setText(label, text);
        for (const ResultLineLayout& line : layout_.resultLines) {
            if (label == line.label) {
                require(text.size() == line.prefix.size() + number.size() + line.suffix.size() &&
                            text.substr(line.prefix.size(), number.size()) == number,
                        "a result line's number other than the one its text shows", input_);
            }
        }
    }

    void showMessage(std::string_view message) override {
        require(message == kMissingValues, "a message other than the missing-values one", input_);
        // Counted rather than flagged, so that calculateOnce can demand exactly one message.
        ++messages_;
    }

    // Checks the report without recording it, so a math error may be followed by a completed
    // calculation or by an exception.
    void showMathError(std::string_view report) override {
        require(report == kSqrtDomain || (layout_.usesPow && report == kPowOverflow),
                "a math-error report the page cannot give", input_);
    }

    bool wrote(std::string_view control) const { return written_.contains(control); }
    bool wroteNothing() const { return written_.empty(); }
    int messages() const { return messages_; }

private:
    void checkResultLine(const ResultLineLayout& line, std::string_view text) const {
        // The size test refuses a short text in which prefix and suffix overlap, and keeps the
        // subtraction below from wrapping around.
        require(text.starts_with(line.prefix) && text.ends_with(line.suffix) &&
                    text.size() >= line.prefix.size() + line.suffix.size(),
                "a result line without its prefix and suffix", input_);
        const std::string number(
            text.substr(line.prefix.size(), text.size() - line.prefix.size() - line.suffix.size()));
        checks::NumberText shown;
        std::string problem;
        require(
            checks::readNumberText(
                number, line.precision, separator_,
                checks::maxNumberTextLength(line.precision, kSingleExponentDigits), shown, problem),
            "a result line's number text of the wrong shape (" + problem + "): " + number, input_);
    }

    const PageLayout& layout_;
    std::map<std::string_view, std::string> edits_;
    char separator_;
    std::string_view input_;
    std::set<std::string_view, std::less<>> written_;
    int messages_ = 0;
};

std::map<std::string_view, std::string> editTexts(const PageLayout& layout,
                                                  std::string_view input) {
    std::map<std::string_view, std::string> texts;
    for (const std::string_view edit : layout.edits) {
        // Without a line feed, find returns npos and the minimum takes the whole rest. For four
        // edits "7\n50" gives "7", "50" and two empty texts, since the second minimum below keeps
        // the removal within the input.
        const std::size_t end = std::min(input.find('\n'), input.size());
        texts[edit] = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return texts;
}

// A match with any edit is enough, because the order in which the page converts its edits is not
// laid down here.
bool isConversionErrorOf(const calc::EConvertError& error,
                         const std::map<std::string_view, std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(), [&](const auto& edit) {
        return error.message() == "'" + edit.second + "' is not a valid floating point value";
    });
}

void calculateOnce(const PageLayout& layout, std::string_view input,
                   const calc::DecimalSeparator& separator) {
    const auto texts = editTexts(layout, input);
    // at() throws for an unknown name, and this runs outside the try block, so each required edit
    // must also be listed in layout.edits.
    const bool missing = std::any_of(layout.required.begin(), layout.required.end(),
                                     [&](std::string_view edit) { return texts.at(edit).empty(); });
    CheckingView view(layout, texts, separator.utf8()[0], input);
    try {
        const auto outcome = layout.page.calculate(view, separator);
        if (outcome == calc::CalculationOutcome::MissingValues) {
            require(missing, "missing values reported with every required edit filled", input);
            // The page must notice the empty edit before it touches a label, the heading and
            // prompt included.
            require(view.wroteNothing() && view.messages() == 1,
                    "missing values with a label written or without exactly one message", input);
            return;
        }
        require(!missing, "a calculation with a required edit empty", input);
        require(view.messages() == 0, "a message in a completed calculation", input);
        require(view.wrote(layout.heading) && view.wrote(layout.prompt),
                "a completed calculation without heading or cleared prompt", input);
        for (const ResultLineLayout& line : layout.resultLines) {
            require(view.wrote(line.label), "a completed calculation left a result line", input);
        }
        return;
    } catch (const calc::EConvertError& e) {
        require(isConversionErrorOf(e, texts), "a conversion error quoting no edit's text", input);
    } catch (const calc::EInvalidOp&) {
    } catch (const calc::EZeroDivide&) {
    } catch (const calc::EOverflow&) {
    } catch (...) {
        // A failed require inside the try block does not land here, because fail aborts instead of
        // throwing.
        fail("the calculation ended with an error it cannot raise", input);
    }
    // Reached only from the typed handlers, as both normal outcomes return above. An empty
    // required edit must end in the message, never in an exception; labels written before the
    // throw are not judged.
    require(!missing && view.messages() == 0, "an error after the missing-values check failed",
            input);
}

}  // namespace

void fuzzPage(const PageLayout& layout, const std::uint8_t* data, std::size_t size) {
    static const calc::DecimalSeparator fullStop;
    static const calc::DecimalSeparator comma = calc::DecimalSeparator::fromUtf8(",");
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Both runs use the same bytes, so a text such as "1.5" is a number in one and malformed in
    // the other.
    calculateOnce(layout, input, fullStop);
    calculateOnce(layout, input, comma);
}

}  // namespace zemlix::fuzz
