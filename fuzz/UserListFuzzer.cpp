// The user list Users/usr.txt: splitting, unscrambling, parsing, repairing
// numbers and writing back.
#include "FuzzInput.h"

#include "users/SafeFileWriter.h"
#include "users/UserList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = WriteFuzzInput(data, size, QStringLiteral("usr.txt"));
    UserList list;
    list.Load(path);
    for (int i = 0; i < list.Count(); ++i) {
        const TUser user = list.At(i);
        list.NameTaken(user.Name, user.Id);
    }
    list.NextId();
    // An unchanged list goes back as it came, line by line.
    if (list.Count() > 0)
        list.Replace(0, list.At(0));
    list.FileBytes();
    return 0;
}
