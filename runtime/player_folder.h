// The folder a program works in when no --data is given. A program run from
// the build (or from a folder holding the data set) works as it always did;
// an installed program, whose data set lies read-only in the install's share
// folder, works in the player's own folder $XDG_DATA_HOME/qmx (by default
// ~/.local/share/qmx), shared by the game and the editor and filled from the
// installed data set at every start (see playerFolder). startRun calls chooseDataFolder once.
#pragma once
#include <string>

// True when the folder holds the data set (its open-hand sprite stands for
// the whole set).
bool holdsDataSet(const std::string& folder);

// Where the install put the data set, for a program lying in
// `programFolder`: the path between the two is fixed by the build, so an
// unpacked or moved install finds its data too.
std::string installedDataFolder(const std::string& programFolder);

// The player's folder: "qmx" in the machine's folder for a user's data
// (platform::userDataFolder: $XDG_DATA_HOME/qmx when that is an absolute
// path, else $HOME/.local/share/qmx; %APPDATA%\qmx on Windows). Nothing is
// created. False with a message when the machine has no such folder.
bool playerFolder(std::string& folder, std::string& error);

// Copies every file under `source` that `target` lacks, making the folders
// on the way; a file that is there is never touched, whatever it holds. Each
// copy goes through a temporary file and a rename, so a run killed halfway
// leaves whole files only. False with a message at the first failure.
bool fillMissingFiles(const std::string& source, const std::string& target, std::string& error);

// The whole choice, in order: the current folder if it holds the data set;
// the "data" folder beside the program if it does (a build) or if no
// installed data set is found either; else the player's folder, made and
// filled. False with a message when the player's folder cannot be made or
// filled.
bool chooseDataFolder(const std::string& programFolder, std::string& folder, std::string& error);

// Removes what runs that were killed left of their saves: temporary files of
// our naming, written before now by a program that no longer runs, in the
// folder and the folders just inside it (body/, screenshots/...). A folder
// there that is a link to another one is swept too: the programs follow
// such links as the player made them. startRun calls it once the working
// folder is chosen; returns how many went.
int sweepStaleTemporaries(const std::string& folder);
