#include "formats/getstring.h"

void zStartString(char* strvalue, int& n, char inchar) {
    // Even a NUL starts the buffer: the text then reads as empty.
    strvalue[0] = inchar;
    n = 1;
}

void zContinueString(char* strvalue, int& n, char inchar) {
    if (inchar == '\0') return;
    if (n < 0) n = 0;
    if (n < STRVALUE_MAX) {
        strvalue[n++] = inchar;
    } else {
        strvalue[STRVALUE_MAX] = inchar;   // a full buffer keeps overwriting its last place
    }
}

void zEndString(char* strvalue, int& n) {
    int end = n < 0 ? 0 : (n > STRVALUE_MAX ? STRVALUE_MAX : n);
    strvalue[end] = '\0';
    while (end > 0 && strvalue[end - 1] == ' ') strvalue[--end] = '\0';
}

void zGetString(int xcase, char* strvalue, int& n, char inchar) {
    switch (xcase) {
    case 1: zStartString(strvalue, n, inchar); break;
    case 2: zContinueString(strvalue, n, inchar); break;
    case 3: case 4: case 5: zEndString(strvalue, n); break;
    default: break;
    }
}
