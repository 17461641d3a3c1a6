/*
 * Holds the inputs of one command and checks each output against them, once before a replace
 * starts and again just before its rename. Inputs must therefore be noted before the replace they
 * should guard. Outputs are listed only after their replace returns, so one that throws is not
 * reported as written.
 */
#include "cli/commandfiles.h"

#include <system_error>

#include "save/errors.h"
#include "save/savelocation.h"

namespace qmcli {

namespace fs = std::filesystem;

bool SamePath(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    const fs::path absoluteA = fs::absolute(a, ec);
    // With no absolute form to use, both paths are compared as given, so a relative and an
    // absolute spelling of one file then count as different.
    if (ec)
        return a.lexically_normal() == b.lexically_normal();
    const fs::path absoluteB = fs::absolute(b, ec);
    if (ec)
        return a.lexically_normal() == b.lexically_normal();
    return absoluteA.lexically_normal() == absoluteB.lexically_normal();
}

void CommandFiles::reading(fs::path path, std::string what) {
    inputs_.push_back({std::move(path), std::move(what)});
}

void CommandFiles::refuseInput(const fs::path& output) const {
    for (const Input& input : inputs_) {
        if (!qm::SameFile(output, input.path))
            continue;
        // Both cases refuse; this only picks the wording. For the input data.dat, ./data.dat is
        // "itself", while a link l.png gets both names.
        if (SamePath(output, input.path)) {
            throw qm::Error("the output \"" + output.string() + "\" is " + input.what +
                            " itself; nothing was written");
        }
        throw qm::Error("the output \"" + output.string() + "\" is " + input.what + " \"" +
                        input.path.string() +
                        "\" under another name (the same file); nothing was written");
    }
}

void CommandFiles::replace(const fs::path& output, const std::function<void(int fd)>& fill,
                           const qm::ReplaceOptions& options) {
    refuseInput(output);
    qm::ReplaceOptions checked = options;
    // A link may have been made meanwhile: looked at again at the last moment.
    checked.beforeRename = [&] {
        refuseInput(output);
        // Calling an empty std::function would throw std::bad_function_call.
        if (options.beforeRename)
            options.beforeRename();
    };
    qm::ReplaceFileAtomically(output, fill, checked);
    wrote(output);
}

void CommandFiles::replace(const fs::path& output, std::span<const std::uint8_t> bytes,
                           qm::Flush flush) {
    qm::ReplaceOptions options;
    options.flush = flush;
    // The span is not copied here, so the caller's bytes must stay alive until this returns.
    replace(
        output, [&](int fd) { qm::WriteExactAt(fd, 0, bytes, output); }, options);
}

void CommandFiles::wrote(const fs::path& path) {
    written_.push_back(path);
}

}  // namespace qmcli
