/*
 * main.cpp - the kavr executable: reads the command line (--help and
 * --version answer without a display), then hands the resources and
 * WinMain to the platform layer's desktop backend.
 */
#include <getopt.h>

#include <string>

#include "cli.h"
#include "resources.h"
#include "desktop_main.h"
#include "shell.h"

static const char szUsage[] =
    "usage: kavr [-h|--help] [--version]\n"
    "The KAVR time code calculator on the desktop.\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "Settings: kavr.INI beside the program when it is there, else\n"
    "$XDG_CONFIG_HOME/kavr/kavr.INI (~/.config/kavr/kavr.INI).\n"
    "KAVR_SCALE=N sets the window's scale.  See kavr(1).\n";

#define OPT_VERSION 256

/* True to start the program; false when the command line asked for help
 * or the version, or held something kavr does not take, with the exit
 * status in *piStatus.  The answers and messages are the command-line
 * programs' own. */
static bool ReadCommandLine(int argc, char **argv, int *piStatus)
{
    static const char szProgram[] = "kavr";
    static const struct option aOption[] = {
        {"help", no_argument, NULL, 'h'},
        {"version", no_argument, NULL, OPT_VERSION},
        {NULL, 0, NULL, 0},
    };
    opterr = 0;                          /* RefuseOption names the option */
    int iOpt;
    int iScanned = optind;              /* the argument the next call reads */
    while ((iOpt = getopt_long(argc, argv, "h", aOption, NULL)) != -1) {
        switch (iOpt) {
        case 'h': *piStatus = PrintAndExit(szProgram, szUsage); return false;
        case OPT_VERSION: *piStatus = PrintVersion(szProgram); return false;
        default: *piStatus = RefuseOption(szProgram, argv[iScanned], iOpt); return false;
        }
        iScanned = optind;
    }
    /* kavr opens no files: an argument it was given would be ignored
     * silently, so it is refused like an unknown option. */
    if (optind < argc) {
        ErrorLine((std::string(szProgram) + ": unexpected argument " + argv[optind] + " (" + szProgram +
                   " --help lists them)").c_str());
        *piStatus = EXIT_TROUBLE;
        return false;
    }
    return true;
}

int main(int argc, char **argv)
{
    int iStatus = 0;
    if (!ReadCommandLine(argc, argv, &iStatus))
        return iStatus;
    pszInstalledHelp = KAVR_INSTALLED_HELP;
    return RunWin16Program(argc, argv, &resKavr, WinMain, CreateHelpViewer);
}
