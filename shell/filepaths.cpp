/*
 * filepaths.cpp - where kavr finds its files.
 *
 * The settings file: a kavr.INI beside the program (a portable copy, and
 * every installation from before there were per-user settings) is used
 * when it is there; otherwise each user has one of their own,
 * $XDG_CONFIG_HOME/kavr/kavr.INI (~/.config/kavr/kavr.INI when the
 * variable is unset, empty or not an absolute path), whose folder is made
 * on the first save.
 *
 * The kept tape: $XDG_STATE_HOME/kavr/tape.txt (~/.local/state/kavr/
 * when the variable is unset, empty or not an absolute path), its folder
 * made on the first save.
 *
 * The help file: beside the program, else ../share/kavr/kavr.HLP from the
 * folder of the program's real path (an installed tree that was moved),
 * else the one in the folder kavr was installed to.
 */
#include <errno.h>
#include <limits.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell.h"

char szIniPath[PATH_LEN];
char szHelpPath[PATH_LEN];
char szTapePath[PATH_LEN];

/* Set when szIniPath is the user's own file, whose folder may not exist. */
static BOOL fUserSettings;

const char *pszInstalledHelp;

#define SHARED_HELP "/share/kavr/kavr.HLP"
#define USER_SETTINGS "/kavr/kavr.INI"
#define USER_TAPE "/kavr/tape.txt"

/* Overwrites szPath's extension with szExt.  The extension starts at the
 * first '.' of the file name, not of the whole path: on Linux directories
 * with a '.' are common (~/.local/bin, /tmp/tmp.XXXX), and the first '.' of
 * the path would put the files outside the program's folder under that
 * directory's name.  A dot that begins the file name (a hidden file) is
 * part of the name, and a name without an extension gets szExt appended.
 * A path too long to take the extension loses the end of its name
 * instead, so the result always fits. */
static void ReplaceExtension(char *szPath, const char *szExt)
{
    size_t nLen = strlen(szPath);
    size_t nName = nLen;
    while (nName > 0 && szPath[nName - 1] != '/' && szPath[nName - 1] != '\\')
        nName--;
    size_t nDot = nName + (szPath[nName] == '.' ? 1 : 0);
    while (nDot < nLen && szPath[nDot] != '.')
        nDot++;
    size_t nExt = strlen(szExt);
    if (nDot + nExt + 1 > PATH_LEN)
        nDot = PATH_LEN - nExt - 1;
    memcpy(szPath + nDot, szExt, nExt + 1);
}

static BOOL FileExists(const char *szPath)
{
    struct stat st;
    return stat(szPath, &st) == 0 && S_ISREG(st.st_mode);
}

/* Whether anything stands at szPath: a file, but also a link (one to a
 * file not made yet is written through) or anything else the user put
 * there on purpose, whose failure to take the settings is then said rather
 * than the settings going quietly to another file. */
static BOOL NameExists(const char *szPath)
{
    struct stat st;
    return lstat(szPath, &st) == 0;
}

/* szDir followed by szTail into szOut, when the whole fits. */
static BOOL JoinPath(char *szOut, const char *szDir, const char *szTail)
{
    size_t nDir = strlen(szDir), nTail = strlen(szTail);
    if (nDir + nTail + 1 > PATH_LEN)
        return FALSE;
    memcpy(szOut, szDir, nDir);
    memcpy(szOut + nDir, szTail, nTail + 1);
    return TRUE;
}

/* A user's file into szOut: szTail in the folder $szVariable names, or
 * in szHomeDir under the home folder; FALSE when there is no home folder
 * to put it in.  A relative $XDG_CONFIG_HOME or $XDG_STATE_HOME is
 * ignored, as the base directory rules ask: it would name a different file
 * in every working folder. */
static BOOL UserFilePath(char *szOut, const char *szVariable, const char *szHomeDir, const char *szTail)
{
    const char *szBase = getenv(szVariable);
    if (szBase != NULL && szBase[0] == '/')
        return JoinPath(szOut, szBase, szTail);
    const char *szHome = getenv("HOME");
    if (szHome == NULL || szHome[0] != '/') {
        struct passwd *pw = getpwuid(getuid());
        szHome = pw != NULL ? pw->pw_dir : NULL;
    }
    if (szHome == NULL || szHome[0] != '/')
        return FALSE;
    char szDir[PATH_LEN];
    return JoinPath(szDir, szHome, szHomeDir) && JoinPath(szOut, szDir, szTail);
}

static BOOL UserSettingsPath(char *szOut)
{
    return UserFilePath(szOut, "XDG_CONFIG_HOME", "/.config", USER_SETTINGS);
}

/* ../share/kavr/kavr.HLP from the folder of szModule's real path (the
 * installation prefix is the folder above bin/) into szOut. */
static BOOL SharedHelpPath(char *szOut, const char *szModule)
{
    char szReal[PATH_MAX];
    if (realpath(szModule, szReal) == NULL)
        return FALSE;
    for (int iLevel = 0; iLevel < 2; iLevel++) {
        char *pSlash = strrchr(szReal, '/');
        if (pSlash == NULL)
            return FALSE;
        *pSlash = '\0';                 /* the file name, then its folder */
    }
    return JoinPath(szOut, szReal, SHARED_HELP);
}

void BuildFilePaths(HINSTANCE hInstance)
{
    char szModule[PATH_LEN];
    char szFound[PATH_LEN];
    szModule[0] = '\0';
    GetModuleFileName(hInstance, szModule, PATH_LEN);
    szModule[PATH_LEN - 1] = '\0';

    if (!UserFilePath(szTapePath, "XDG_STATE_HOME", "/.local/state", USER_TAPE))
        szTapePath[0] = '\0';          /* no home folder: the tape is not kept */

    lstrcpy(szIniPath, szModule);
    ReplaceExtension(szIniPath, ".INI");
    fUserSettings = FALSE;
    if (!NameExists(szIniPath) && UserSettingsPath(szFound)) {
        lstrcpy(szIniPath, szFound);
        fUserSettings = TRUE;
    }

    /* When no help file is found at all, the message names the one beside
     * the program, as it did before help files were installed. */
    lstrcpy(szHelpPath, szModule);
    ReplaceExtension(szHelpPath, ".HLP");
    if (FileExists(szHelpPath))
        return;
    if (SharedHelpPath(szFound, szModule) && FileExists(szFound))
        lstrcpy(szHelpPath, szFound);
    else if (pszInstalledHelp != NULL && strlen(pszInstalledHelp) < PATH_LEN &&
             FileExists(pszInstalledHelp))
        lstrcpy(szHelpPath, pszInstalledHelp);
}

/* Makes every missing folder above the user's settings file, or above
 * szPath, each readable by its owner alone (settings and the work are
 * nobody else's business).  A component that cannot be made is named with
 * the real reason: mkdir says only "File exists" for a regular file or a
 * link loop in the folder's place, so what stands there is asked (stat:
 * "Not a directory", "Too many levels of symbolic links"). */
BOOL MakeSettingsFolder(char *szReason, int cbReason)
{
    return fUserSettings ? MakeFolderFor(szIniPath, szReason, cbReason) : TRUE;
}

BOOL MakeFolderFor(const char *szPath, char *szReason, int cbReason)
{
    char szDir[PATH_LEN];
    lstrcpy(szDir, szPath);
    char *pSlash = strrchr(szDir, '/');
    if (pSlash == NULL)
        return TRUE;
    *pSlash = '\0';
    for (char *p = szDir + 1; ; p++) {
        if (*p != '/' && *p != '\0')
            continue;
        char ch = *p;
        *p = '\0';
        struct stat st;
        if (mkdir(szDir, 0700) != 0) {
            int iError = errno;
            if (iError == EEXIST)
                iError = stat(szDir, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
            if (iError != 0) {          /* (a folder there already is fine) */
                snprintf(szReason, (size_t)cbReason, "%s: %s", szDir, strerror(iError));
                return FALSE;
            }
        }
        *p = ch;
        if (ch == '\0')
            return TRUE;
    }
}
