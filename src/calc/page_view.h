// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a calculation needs of the page it runs on. The window, the
// command-line calculator and the tests each provide one.
#pragma once

#include <string_view>

namespace zemlix::calc {

class PageView {
public:
    virtual ~PageView() = default;

    // The current text of an input edit, named as on the page ("Edit5").
    // The view stays valid until the next call on the page: a text as long
    // as the user likes is not copied on each read.
    virtual std::string_view text(std::string_view control) const = 0;

    // Replaces the whole text of a label (or, once at start, an edit).
    virtual void setText(std::string_view control, std::string_view text) = 0;

    // Writes a result line: the label's whole text, of which `number` is
    // the number text. A view that keeps only the text has this default.
    virtual void setResultLine(std::string_view label, std::string_view text,
                               std::string_view number) {
        static_cast<void>(number);
        setText(label, text);
    }

    // Shows a message in a plain modal box; returns when it is closed.
    virtual void showMessage(std::string_view message) = 0;

    // Shows the run-time library's report of a math error ("sqrt: DOMAIN
    // error") in its own modal box, in the middle of a calculation; returns
    // when it is closed, and the calculation goes on.
    virtual void showMathError(std::string_view report) = 0;

protected:
    PageView() = default;
    PageView(const PageView&) = default;
    PageView& operator=(const PageView&) = default;
};

}  // namespace zemlix::calc
