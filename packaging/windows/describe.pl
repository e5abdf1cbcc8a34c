# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Gives a Windows program's version information another description of the
# same length, in place:
#   perl describe.pl FROM TO PROGRAM.EXE
# The texts are UTF-16 there; FROM must stand exactly once in the program.
use strict;
use warnings;

my ($from, $to, $path) = @ARGV;
die "usage: perl describe.pl FROM TO PROGRAM.EXE\n" unless defined $path;
die "'$from' and '$to' differ in length\n" unless length($from) == length($to);
my $utf16 = sub { join('', map { $_ . "\0" } split(//, $_[0])) };
open(my $file, '+<:raw', $path) or die "$path: $!\n";
my $data = do { local $/; <$file> };
my ($old, $new) = ($utf16->($from), $utf16->($to));
my $count = () = $data =~ /\Q$old\E/g;
die "$path: '$from' found $count times, not once\n" unless $count == 1;
$data =~ s/\Q$old\E/$new/;
seek($file, 0, 0) or die "$path: $!\n";
print {$file} $data or die "$path: $!\n";
close($file) or die "$path: $!\n";
