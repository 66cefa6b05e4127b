#pragma once
// Cutter-location source files (CLSF): the current file's tool paths, a reader of a path's records over the
// core's motion record mtrdat, the work files the processors read, and file-name buffers.
//
// The records are scripted per test (HOST_script_clsf). Record classes: 2 end of path, 6 feed rate, 7 rapid;
// any other class is no motion.
#include "dostrel/host_export.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"

#include <string>
#include <vector>

constexpr int CLSF_PATH_NAME_BUFSIZE = 64;
// A path: the range of its records (first, last) and its name.
struct CLSF_TP_t {
    int records[2];
    char name[CLSF_PATH_NAME_BUFSIZE];
};
// A CLSF: its paths (node data CLSF_TP_t).
struct CLSF_t {
    RING_header_s* paths;
};

// The current CLSF; null until a file is initialised (or a test scripts one).
HOST_API CLSF_t* CLSF_ask_current();
// A CLSF without paths in the pool; it does not become the current one.
HOST_API CLSF_t* CLSF_create_object(CMEM_pool_t pool);
HOST_API RING_header_s* CLSF_ask_path_list(CLSF_t* clsf);
// The path of that name; null for none (and for a null CLSF or name).
HOST_API CLSF_TP_t* CLSF_ask_path(CLSF_t* clsf, const char* name);

// A file-name buffer: a name of at most FSPEC_NAME_BUFSIZE - 1 bytes and its length.
constexpr int FSPEC_NAME_BUFSIZE = 256;
struct FSPEC {
    int length;
    char name[FSPEC_NAME_BUFSIZE];
};
// Reads the file as the current CLSF (the scripted paths): 0, or 1 when it cannot. Journal
// CLSF_initialization("<name>").
HOST_API int CLSF_initialization(const FSPEC* spec);
// The file's type into *type: 0, or 1 for a file the host does not know.
HOST_API int fm1810(const FSPEC* spec, int* type);
// Checks the file in a mode: 0 when it passes.
HOST_API int fm1500(const FSPEC* spec, int mode);
// Makes the file the one the session reads from. Journal m158("<name>").
HOST_API void m158(const FSPEC* spec);

// The core's motion record: the range of records being read and the reader's place in it.
struct mtrdat_s {
    int range[2]; // first and last record
    int next;     // the record the next ed18 reads
    int current;  // the record ed18 read last
    bool open;
};
HOST_API extern mtrdat_s mtrdat;

// Opens mtrdat's range: *status 3, or 0 when it cannot. Journal ed02(<first>, <last>).
HOST_API void ed02(int* status);
// Closes the reading. Journal ed03().
HOST_API void ed03();
// The position of the record the next ed18 reads (two ints); ed09 moves the reader to one.
HOST_API void ed15(int position[2]);
HOST_API void ed09(const int position[2]);
// Reads the next record: *status 3, or 0 past the range or while closed.
HOST_API void ed18(int* status);
// The class of the record read last.
HOST_API int ed220();
// Reads the feed of the feed-rate record read last: *status 1 (0 when it fails); *recordClass becomes 7 for a
// feed record that makes a rapid move.
HOST_API void ed221(double* feed, int* recordClass, int* status);
// Writes the motions of mtrdat's range whose feed is one of the selected ones (selected[0] = count) into the
// work file: *status 1, or what a test set. Journal um2012(<unit>, [<selected feeds>]).
HOST_API void um2012(mtrdat_s* motion, int unit, const double* selected, int* status);

// Work files by name and unit. Each call is journalled: wf101("<name>", 0, 0), wf232(<unit>, 1), wf243(<unit>),
// wf222(<unit>, 1, 0), wf130(<unit>), wf131(<unit>).
HOST_API void wf101(const char* name, int mode, int flags, int* unit);
HOST_API void wf232(int unit, int mode);
HOST_API void wf243(int unit);
HOST_API void wf222(int unit, int mode, int flags);
HOST_API void wf130(int unit);
HOST_API void wf131(int unit);
// Whether the work file exists (opened once with wf101, or said so by a test).
HOST_API bool wf142(const char* name);

// Test surface; all of it forgotten at the reset.
struct HOST_ClsfRecord {
    int recordClass;
    double feed = 0;
    bool rapid = false;    // a feed record that makes a rapid move (ed221 answers class 7)
    bool failRead = false; // ed221 fails on it
};
struct HOST_ClsfPath {
    std::string name;
    std::vector<HOST_ClsfRecord> records;
};
// The current CLSF becomes one of these paths (and CLSF_initialization reads them again).
HOST_API void HOST_script_clsf(const std::vector<HOST_ClsfPath>& paths);
HOST_API void HOST_fail_clsf_initialization(bool fail);
HOST_API void HOST_fail_clsf_open(bool fail); // ed02 answers 0
HOST_API void HOST_set_file_type(const char* name, int type);
HOST_API void HOST_fail_file_check(const char* name, int mode);
HOST_API void HOST_set_um2012_status(int status);
HOST_API void HOST_set_work_file_exists(const char* name, bool exists);
// Feeds um2012 wrote, in order, into the work file of the unit.
HOST_API std::vector<double> HOST_work_file_feeds(int unit);
// ed02 calls without their ed03.
HOST_API int HOST_clsf_readings_open();
