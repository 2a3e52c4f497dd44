// The one table of corvane-cli's options and the one parser of every
// command's arguments.
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "clicommand.h"
#include "playrun.h"

namespace {

using Args = std::vector<std::string>;

// Takes the option args[i] and its values (advancing i past them): "" when
// taken, else why not.
using Take = std::string (*)(CliArgs& a, const Args& args, std::size_t& i);

// The value after the option, or nullptr when there is none.
const std::string* zValue(const Args& args, std::size_t& i) { return i + 1 < args.size() ? &args[++i] : nullptr; }

// Several options also use this when their value is missing: zValue leaves i alone when it returns
// nullptr, so args[i] still names the option, and a trailing --game gives "unexpected argument
// '--game'".
std::string zUnexpected(const std::string& a) { return "unexpected argument '" + a + "'"; }

// Edit operands: a game number, as large as a file's games are many.
bool zEditNumber(const std::string* s, int& n) {
    // A missing argument arrives as nullptr and fails here, so callers can pass zValue's result
    // unchecked. Digits alone pass: no sign, no blank.
    if (!s || s->empty() || s->find_first_not_of("0123456789") != std::string::npos) return false;
    const std::size_t digits = s->find_first_not_of('0');
    // Leading zeros are not counted, and ten significant digits cannot overflow a long long. For
    // "007", digits is 2 and the count is 1.
    if (digits != std::string::npos && s->size() - digits > 10) return false;
    // Zeros alone have no first significant digit, so parsing starts at the last character: "000"
    // gives 0, which is accepted here.
    const long long v = std::strtoll(s->c_str() + (digits == std::string::npos ? s->size() - 1 : digits), nullptr, 10);
    // 2147483648 has ten digits and gets past the length test, but is one more than INT32_MAX. On
    // a refusal n keeps its old value.
    if (v > INT32_MAX) return false;
    n = static_cast<int>(v);
    return true;
}

std::string zTakeGame(CliArgs& a, const Args& args, std::size_t& i) {
    const std::string* v = zValue(args, i);
    if (!v) return zUnexpected(args[i]);
    // zCliGameNumber returns 0 for text it refuses, and 0 in a.game stands for every game, so an
    // explicit "--game 0" is reported as an error.
    a.game = zCliGameNumber(*v);
    return a.game ? "" : "bad game number '" + *v + "'";
}

std::string zTakeNotation(CliArgs& a, const Args& args, std::size_t& i) {
    const std::string* v = zValue(args, i);
    if (!v) return zUnexpected(args[i]);
    return zCliSetNotation(*v, a.config) ? "" : "notation '" + *v + "' is not SAN, EDN, XYA or XYN";
}

std::string zTakeLang(CliArgs& a, const Args& args, std::size_t& i) {
    const std::string* v = zValue(args, i);
    if (!v) return zUnexpected(args[i]);
    return zCliSetLanguage(*v, a.config) ? "" : "language '" + *v + "' is not one of " + zCliLanguageNames();
}

std::string zTakeFormat(CliArgs& a, const Args& args, std::size_t& i) {
    static const struct {
        const char* name;
        GameFormat format;
    } formats[] = {{"pgn", GFPGN}, {"nic", GFNIC}, {"ntr", GFNTR}, {"mov", GFMOV}};
    const std::string* v = zValue(args, i);
    if (!v) return zUnexpected(args[i]);
    // Cleared first so that a repeated option is judged by its last value: after "--format pgn
    // --format xyz" the earlier pgn must not hide the bad name. The comparison is case-sensitive,
    // so "PGN" is refused.
    a.format = GFUNK;
    for (const auto& f : formats) {
        if (*v == f.name) a.format = f.format;
    }
    return a.format != GFUNK ? "" : "format '" + *v + "' is not pgn, nic, ntr or mov";
}

std::string zTakeSeed(CliArgs& a, const Args& args, std::size_t& i) {
    const std::string* v = zValue(args, i);
    if (!v) return zUnexpected(args[i]);
    // Nine digits at most, leading zeros included: 999999999 fits even a 32-bit unsigned long, so
    // strtoul cannot overflow.
    if (v->empty() || v->size() > 9 || v->find_first_not_of("0123456789") != std::string::npos) {
        return "bad seed '" + *v + "'";
    }
    a.seed = std::strtoul(v->c_str(), nullptr, 10);
    return "";
}

std::string zTakeFen(CliArgs& a, const Args& args, std::size_t& i) {
    const std::string* v = zValue(args, i);
    // A FEN contains blanks. Unquoted, just its first field would be taken here, and the next
    // would go back to zCliParse as an argument of its own.
    if (!v) return "--fen needs a FEN in one argument (quote it)";
    a.fen = *v;
    return "";
}

std::string zTakeCriterion(CliArgs& a, const Args& args, std::size_t& i) {
    // Copied before zValue moves i on to the value; afterwards args[i] is no longer the option's
    // name, which is stored with the value as the criterion.
    const std::string o = args[i];
    const std::string* v = zValue(args, i);
    if (!v) return "expected a value after " + o;
    a.criteria.emplace_back(o, *v);
    return "";
}

std::string zTakeSaveAs(CliArgs& a, const Args& args, std::size_t& i) {
    const std::string o = args[i];
    const std::string* v = zValue(args, i);
    if (!v) return "expected a file name after " + o;
    a.saveAs = *v;
    return "";
}

std::string zTakeDeleteUndo(CliArgs& a, const Args& args, std::size_t& i) {
    const std::string o = args[i];
    // The fields are filled by position: kind, a, b, after, textfile, shown. One function serves
    // both options, told apart by the name that was given.
    CliEditOp op{o == "--delete" ? CliEditOp::Delete : CliEditOp::Undo, 0, 0, 0, {}, {}};
    const std::string* n = zValue(args, i);
    if (!zEditNumber(n, op.a)) return "expected a game number after " + o;
    // n is not null here, because zEditNumber refuses nullptr.
    op.shown = o + " " + *n;
    a.ops.push_back(op);
    return "";
}

std::string zTakeMove(CliArgs& a, const Args& args, std::size_t& i) {
    const std::string o = args[i];
    CliEditOp op{CliEditOp::Move, 0, 0, 0, {}, {}};
    // Separate statements keep the values in order, as every call advances i by one. When the
    // arguments run out, the remaining calls return nullptr and the test below refuses the
    // operation: "--move 3 before" leaves to null.
    const std::string* from = zValue(args, i);
    const std::string* where = zValue(args, i);
    const std::string* to = zValue(args, i);
    if (!zEditNumber(from, op.a) || !where || (*where != "before" && *where != "after") || !zEditNumber(to, op.b)) {
        return "expected I before|after J after " + o;
    }
    // "--move 3 after 5" gives a = 3, b = 5, after = 1; "before" gives after = 0.
    op.after = *where == "after" ? 1 : 0;
    op.shown = o + " " + *from + " " + *where + " " + *to;
    a.ops.push_back(op);
    return "";
}

std::string zTakeAdd(CliArgs& a, const Args& args, std::size_t& i) {
    const std::string o = args[i];
    const std::string* file = zValue(args, i);
    if (!file) return "expected a text file after " + o;
    // The name is stored without opening the file.
    a.ops.push_back({CliEditOp::Add, 0, 0, 0, *file, o + " " + *file});
    return "";
}

std::string zTakeReplace(CliArgs& a, const Args& args, std::size_t& i) {
    const std::string o = args[i];
    CliEditOp op{CliEditOp::Replace, 0, 0, 0, {}, {}};
    const std::string* n = zValue(args, i);
    const std::string* file = zValue(args, i);
    if (!zEditNumber(n, op.a) || !file) return "expected a game number and a text file after " + o;
    op.textfile = *file;
    op.shown = o + " " + *n + " " + *file;
    a.ops.push_back(op);
    return "";
}

// The lambda captures nothing, so it converts to the plain function pointer Take. It leaves i
// alone, as a flag has no value; in an int field such as shortGames, true is stored as 1.
#define CLI_FLAG(field) [](CliArgs& a, const Args&, std::size_t&) { a.field = true; return std::string(); }

struct tagCliOption {
    const char* name;
    Take take;
};
// Being listed here does not make an option valid for a command: zCliParse also requires its name
// in the command's own options string, checked by zTakes.
const tagCliOption options[] = {
    {"--json", CLI_FLAG(json)},
    {"--time", CLI_FLAG(time)},
    {"--game", zTakeGame},
    {"--notation", zTakeNotation},
    {"--lang", zTakeLang},
    {"--format", zTakeFormat},
    {"--columnar", [](CliArgs& a, const Args&, std::size_t&) { a.columnar = 1; return std::string(); }},
    {"--seed", zTakeSeed},
    {"--short", CLI_FLAG(shortGames)},
    {"--variations", CLI_FLAG(variations)},
    {"--fen", zTakeFen},
    {"--divide", CLI_FLAG(divide)},
    {"--delete", zTakeDeleteUndo},
    {"--undo", zTakeDeleteUndo},
    {"--move", zTakeMove},
    {"--add", zTakeAdd},
    {"--replace", zTakeReplace},
    {"--save", CLI_FLAG(save)},
    {"--save-as", zTakeSaveAs},
    {"--white", zTakeCriterion},
    {"--black", zTakeCriterion},
    {"--player", zTakeCriterion},
    {"--event", zTakeCriterion},
    {"--site", zTakeCriterion},
    {"--round", zTakeCriterion},
    {"--date", zTakeCriterion},
    {"--result", zTakeCriterion},
    {"--eco", zTakeCriterion},
    {"--games", CLI_FLAG(games)},
};

// Compares whole words, so a command that lists just "--save-as" does not also accept "--save", as
// a substring search would.
bool zTakes(const CliCommand& c, const std::string& option) {
    std::istringstream names(c.options);
    std::string name;
    while (names >> name) {
        if (name == option) return true;
    }
    return false;
}

// The name of the positional argument: the first word of the usage.
std::string zPositionalName(const CliCommand& c) {
    // The usage "FILE|- --format ..." ends at the bar and gives "FILE"; a usage of a single word
    // is returned whole.
    const char* end = std::strpbrk(c.usage, " |\n");
    return end ? std::string(c.usage, end) : std::string(c.usage);
}

}  // namespace

long zCliGameNumber(const std::string& text) {
    // 0 marks refused text, which works because games count from 1; the text "0" gives the same
    // result. Leading zeros count towards the 18 characters.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::strtol(text.c_str(), nullptr, 10);
}

int zCliUsage(const char* name, const std::string& why) {
    // Stays empty when no registered command has this name; the usage line is then printed without
    // arguments.
    const char* usage = "";
    for (const CliCommand& c : zCliCommands()) {
        if (std::strcmp(c.name, name) == 0) usage = c.usage;
    }
    if (!why.empty()) std::fprintf(stderr, "corvane-cli %s: %s\n", name, why.c_str());
    std::fprintf(stderr, "usage: corvane-cli %s %s\n", name, usage);
    return CLI_FAILED;
}

// Options and the positional argument may come in any order. Parsing stops at the first error, and
// a then keeps what was taken before it, so it is meaningful only after CLI_OK.
int zCliParse(const CliCommand& c, const std::vector<std::string>& args, CliArgs& a) {
    // "-" names standard input for the commands that read it.
    const bool readsStdin = std::strncmp(c.usage, "FILE|-", 6) == 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const tagCliOption* option = nullptr;
        for (const tagCliOption& o : options) {
            // An option the command does not take leaves option null. Its leading '-' then keeps
            // it from being the positional argument, and it ends as "unexpected argument".
            if (arg == o.name && zTakes(c, arg)) option = &o;
        }
        if (option) {
            // take moves i to the option's last value, and the loop's ++i then steps to the next
            // argument.
            const std::string why = option->take(a, args, i);
            if (!why.empty()) return zCliUsage(c.name, why);
        } else if (!a.haveFile && (arg.empty() || arg[0] != '-' || (readsStdin && arg == "-"))) {
            // An empty string is accepted as the positional argument, so haveFile, and not an
            // empty file, records that it was given. A second positional argument is refused
            // below.
            a.file = arg;
            a.haveFile = true;
        } else {
            return zCliUsage(c.name, zUnexpected(arg));
        }
    }
    if (!a.haveFile) return zCliUsage(c.name, zPositionalName(c) + " is missing");
    return CLI_OK;
}
