// The command line of zelovit-advise, parsed without touching a file or a
// stream. Every option of a design is declared once, in the advice's options
// vocabulary (advice/options/vocabulary.h): its name, the name of its value,
// its help, how it is applied and its range; the parser, its messages and
// --help all read that table, and this program adds --help and --version. Each option as
// --opt=value or
// --opt value, numbers with "." or ","; "--" ends the options; an option given
// more often than it may be is an error that names it. Messages are Russian,
// as everything else the program says.
//
// Examples:
//   parse_command_line({"--b=0,2", "--supply", "310", "--freq=50", "--load=12:2"})
//     -> b 0.2 T, 310 V, 50 kHz, one load 12 V 2 A, default options, every series
//   parse_command_line({"--b=0,2", ..., "--series=к,TX"})  -> series К and TX
//   parse_command_line({..., "--ku=0,9"})
//     -> error "--ku: «0,9» — допустимо от 0,05 до 0,7"
//   parse_command_line({..., "--b=0,2", "--b=0,3"})  -> error "параметр --b задан дважды"
//   parse_command_line({"--b=0,2", "--supply=310", "--freq=50"})  -> error "не задан --load=V:A"
//   parse_command_line({"-h"})                        -> help
//   parse_command_line({"--design=a.zelovit"})        -> design_file "a.zelovit", nothing else
//   parse_command_line({"--design=a.zelovit", "--ku=0,4"}, &design, "a.zelovit")
//     -> the design's options, but Ku 0.4 (the command line's value takes the place of the
//        design's); an option of the design this program does not take is in `skipped`
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "advice/advice.h"
#include "advice/formats/design_file.h"
#include "advice/options/vocabulary.h"

namespace advise_cli {

// The options' values (advice/options/vocabulary.h), and what only this
// program reads.
struct CommandLine : advice::OptionValues {
  bool only_own = false;  // the design considers only the user's rings
  bool help = false;
  bool version = false;
};

struct ParsedCommandLine {
  CommandLine line;
  std::string error;  // one line naming the bad option or value; empty when all is well
  // The design's options this program does not take, as "options.NAME".
  std::vector<std::string> skipped;
};

// The arguments after the program's name, on top of `design` (read from the
// file `design_file`) when there is one: each option the arguments give takes
// the place of the design's value of it, so that it is not given twice.
ParsedCommandLine parse_command_line(std::span<const std::string_view> args,
                                     const advice::SavedDesign* design = nullptr,
                                     std::string_view design_file = {});

// The usage line and a line per option, in English like the manual page.
std::string help_text();

// Sets options.material to (a copy of) the material named, looked up first
// among the user's own materials (of --materials), then the catalogue's; the
// error names the option and the materials there are. Empty when all is well.
std::string resolve_material(CommandLine& line, std::span<const advice::Ferrite> own_materials);

// The rings to advise on: the chosen standard series, then the user's rings
// (own_rings.h); only the user's rings with a rings file and no --series, or
// when the design says so.
std::vector<advice::Ring> rings_to_consider(const CommandLine& line,
                                            std::span<const advice::Ring> own_rings);

}  // namespace advise_cli
