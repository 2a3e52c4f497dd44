/*
 * Finds up to three opening names for an ECO code by scanning the table, and pushes code and names
 * to the reference window while one is registered. ZUPDATEECO upper-cases the record's code, lets
 * zEcoLookupLines fill three local buffers and passes them to the view.
 */
#include "eco.h"

#include <cctype>
#include <string>

#include "fixedstr.h"

namespace {

EcoRefView* hWecoref = nullptr;

void zClearLine(char* s) {
    if (s) s[0] = '\0';
}

// The code field converts everything typed or put into it to upper case.
std::string zFieldText(std::string_view text) {
    std::string code(text);
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

}  // namespace

int zGetECOString(const char* strcodein, char* strout1, char* strout2, char* strout3) {
    const std::string_view code = strcodein ? std::string_view(strcodein) : std::string_view();
    if (code.size() != 3) return 1;
    if (code[0] < 'A' || code[0] > 'E') return 2;
    if (code[1] < '0' || code[1] > '9') return 3;
    if (code[2] < '0' || code[2] > '9') return 4;

    // Cleared only once the code is well formed: after a return of 1 to 4 the outputs still hold
    // their old bytes, which is why zEcoLookupLines fills them itself.
    char* outs[3] = {strout1, strout2, strout3};
    for (char* o : outs) zClearLine(o);
    // "B33" gives 3 * 10 + 3 = 33, so it matches B entries with n1 <= 33 <= n2.
    const int n = (code[1] - '0') * 10 + (code[2] - '0');
    int found = 0;
    for (const tagECOentry& e : ECO) {
        if (e.letter != code[0] || n < e.n1 || n > e.n2) continue;
        // A null output still uses up its match, so the later names keep their places.
        if (outs[found]) zCopyBounded(outs[found], ECOSTRLEN, e.str);
        if (++found == 3) break;
    }
    return 0;
}

int zEcoLookupLines(const char* fieldtext, char* line1, char* line2, char* line3) {
    const std::string code = zFieldText(fieldtext ? fieldtext : "");
    const int rc = zGetECOString(code.c_str(), line1, line2, line3);
    if (rc != 0) {
        if (line1) zCopyBounded(line1, ECOSTRLEN, "unknown code");
        zClearLine(line2);
        zClearLine(line3);
    }
    return rc;
}

void zEcoRefSetView(EcoRefView* view) { hWecoref = view; }

EcoRefView* zEcoRefView() { return hWecoref; }

void ZUPDATEECO(const Normal* lpnormal) {
    if (!hWecoref) return;
    const std::string code = zFieldText(lpnormal ? zFieldView(lpnormal->opening_ecocode) : std::string_view());
    char line1[ECOSTRLEN], line2[ECOSTRLEN], line3[ECOSTRLEN];
    zEcoLookupLines(code.c_str(), line1, line2, line3);
    hWecoref->zSetCodeText(code.c_str());
    hWecoref->zSetLines(line1, line2, line3);
}
