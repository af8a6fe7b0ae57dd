#include "quillan2/LibraryState.h"

namespace quillan2 {

LibraryState& state(Edition edition) {
    // Never destroyed: the settings reader belongs to another library, which may be gone by
    // the time static objects are torn down at exit.
    static LibraryState* const current = new LibraryState(Edition::Current);
    static LibraryState* const older = new LibraryState(Edition::Older);
    return edition == Edition::Older ? *older : *current;
}

}  // namespace quillan2
