// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

// A text in a heap buffer of exactly its length: a reader that looks past
// the end of its view reads past the buffer, which the address sanitizer
// reports.
class HeapText
{
public:
    explicit HeapText(std::string_view text)
        : data_(new char[text.size()]), size_(text.size())
    {
        std::copy(text.begin(), text.end(), data_.get());
    }

    operator std::string_view() const { return {data_.get(), size_}; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_;
};
