#!/usr/bin/env python3
"""Writes the seed corpora under fuzz/corpus/, one folder per fuzz target.

Run it again after changing a seed: python3 fuzz/make_corpus.py
The input formats are described at the top of each fuzz_*.cpp file.
"""
import math
import pathlib
import shutil
import struct
import sys

HERE = pathlib.Path(__file__).resolve().parent
CORPUS = HERE / "corpus"
LIMIT = 20 * 1024  # every seed stays small

# Ten thousand digits whose value is a plain 1.23...e+299, so that the whole mantissa takes part in the
# rounding.
TEN_THOUSAND_DIGITS = b"1234567890" * 1000 + b"e-9700"

READ_NUMBER = {
    "worked_capital": b"100",
    "worked_amount": b"250.7758",
    "blanks_inside_exponent": b"1 E - 2",
    "exponent_letter_then_letter": b"3ex",
    "leading_period_exponent": b"-.5e+3",
    "too_large": b"1e400",
    "huge_exponent": b"-1e99999999999999999999999",
    "too_small": b"-1e-400",
    "half_the_smallest_subnormal": b"2.4703282292062328e-324",
    "largest_double": b"1.7976931348623158e308",
    "halfway_then_more": b"9007199254740993" + b"0" * 40 + b"1",
    "tabs_line_feeds": b"\t1\n2 . 5  \n",
    "nul_bytes": b"5\x006\x00",
    "invalid_utf8": b"12\xff3\xc3",
    "full_width_digits": "\uff11\uff12".encode(),
    "no_break_spaces": "1\u00a05\u202f3".encode(),
    "comma_ends": b"3,5",
    "minus_zero": b"-0",
    "two_signs": b"+-1",
    "ten_thousand_digits": TEN_THOUSAND_DIGITS,
}


def writer_seed(value, count, power):
    return struct.pack("<dqB", value, count, power)


NUMBER_WRITERS = {
    "worked_amount": writer_seed(250.77578344648637, 2507758, 0),
    "worked_interest": writer_seed(20.775800000000004, 207758, 4),
    "exponent_form_from_1e15": writer_seed(1e15, 2**63 - 1, 0),
    "small_exponent_form": writer_seed(1.5e-7, -(2**63), 3),
    "minus_zero": writer_seed(-0.0, -5000, 0),
    "infinity": writer_seed(math.inf, 1, 4),
    "not_a_number": writer_seed(math.nan, -1, 1),
    "largest_double": writer_seed(sys.float_info.max, 2**53 + 1, 23),
    "smallest_subnormal": writer_seed(5e-324, -(2**53), 4),
    "tie_rounds_to_even": writer_seed(1.03125, 10312, 0),
    "fifteen_digits": writer_seed(999999999999999.4, 12345, 2),
    "largest_amount": writer_seed(922337203685477.5, 9223372036854774784, 4),
}


def plan(options, capital, rate, payment, years):
    return bytes([options]) + b"\x1f".join([capital, rate, payment, years])


PLAN = {
    "worked_one_year": plan(0x00, b"100", b"12", b"10", b"1"),
    "worked_one_year_typed_french": plan(0x05, b"100", b"12", b"10", b"1"),
    "worked_two_years_small_slices": plan(0x72, b"100", b"6", b"10", b"2"),
    "separate_rounding": plan(0x10, b"12345000000", b"3", b"333.33", b"5"),
    "negative_rate": plan(0x01, b"1000", b"-5", b"20", b"3"),
    "billions_of_steps": plan(0x08, b"0", b"0", b"1", b"1e9"),
    "repeats_at_once": plan(0x00, b"0", b"0", b"0", b"1e300"),
    "grows_out_of_range": plan(0x08, b"1e15", b"5", b"1", b"1e6"),
    "infinite_capital": plan(0x00, b"1e400", b"1", b"1", b"1"),
    "exponents": plan(0x04, b"1e2", b"1.2E1", b"1e1", b".1e1"),
    "blanks_nul_utf8": plan(0x06, b" 1 0 0", b"1\x002", b"\xff10", "\uff11".encode()),
    "no_break_space": plan(0x01, "100\u00a0000".encode(), b"12", b"10", b"1"),
    "ten_thousand_digit_capital": plan(0x00, TEN_THOUSAND_DIGITS, b"0", b"0", b"1"),
    # Balances beyond the amount's range that the payment or a negative rate brings back.
    "payment_brings_back_from_below": plan(0x00, b"-2e15", b"0", b"1e14", b"2"),
    "payment_brings_back_from_above": plan(0x01, b"2e15", b"0", b"-1e14", b"2"),
    "negative_rate_brings_back": plan(0x00, b"1e16", b"-60", b"0", b"10"),
    # A growth of -1: the balance alternates between two values, the parity of the count decides.
    "alternates_unbounded_count": plan(0x00, b"100", b"-2400", b"10", b"1e300"),
    "alternates_odd_count": plan(0x08, b"100", b"-2400", b"10", b"1000000000.08334"),
    # Month counts on each side of 2^64, where the run stops counting the steps left.
    "alternates_just_below_2_64_months": plan(0x00, b"100", b"-2400", b"10", b"1537228672809128960"),
    "alternates_at_2_64_months": plan(0x00, b"100", b"-2400", b"10", b"1537228672809129302"),
}


def write(folder, seeds):
    target = CORPUS / folder
    if target.exists():
        shutil.rmtree(target)
    target.mkdir(parents=True)
    for name, data in seeds.items():
        assert len(data) < LIMIT, f"{folder}/{name} is {len(data)} bytes"
        (target / name).write_bytes(data)


write("fuzz_read_number", READ_NUMBER)
write("fuzz_number_writers", NUMBER_WRITERS)
write("fuzz_plan", PLAN)
