# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
"""The picture reader of the checks: python3 tests/headlessx_test.py"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import headlessx  # noqa: E402


class ReadPpm(unittest.TestCase):
    def test_pixels_that_start_with_blanks(self):
        # Channels of 32, 9 and 13 are blanks to a text splitter.
        pixels = bytes([32, 9, 13, 10, 20, 30])
        width, height, read = headlessx.read_ppm(b"P6\n2 1\n255\n" + pixels)
        self.assertEqual((width, height), (2, 1))
        self.assertEqual(read, pixels)

    def test_header_on_one_line(self):
        self.assertEqual(headlessx.read_ppm(b"P6 1 1 255 \x01\x02\x03"), (1, 1, b"\x01\x02\x03"))

    def test_not_a_ppm(self):
        for data in (b"P3\n1 1\n255\n1 2 3", b"P6\n1 1\n65535\n\x00\x00\x00\x00\x00\x00"):
            with self.assertRaises(ValueError):
                headlessx.read_ppm(data)


if __name__ == "__main__":
    unittest.main()
