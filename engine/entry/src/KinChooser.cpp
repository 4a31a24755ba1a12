// SPDX-License-Identifier: GPL-3.0-or-later
// The whole set of distant-kindred paths, and the links a chooser offers after
// a partial path.
#include "harzel/KinPath.h"

#include <algorithm>

namespace harzel {

namespace {

// Walks depth first from the empty path, adding one link at a time, and keeps the paths to which
// kinClassOf gives a class. An heir's path is not kept but is still extended, since distant
// kindred may lie beyond it. distantKinPaths runs this walk once, and linksThatMayFollow tests its
// candidates against the result.
void collectKinPaths(const KinPath& path, std::vector<KinPath>& out) {
    if (kinClassOf(path)) {
        out.push_back(path);
    }
    if (path.full()) {
        return;
    }
    for (const KinLinkInfo& info : kinLinks) {
        const KinPath longer = path.with(info.link);
        // A fault of order is never mended by further links.
        if (grammarOf(longer) == KinGrammar::valid) {
            collectKinPaths(longer, out);
        }
    }
}

// The size test must come first, because first() needs at least that many links. A path counts as
// starting with itself.
bool startsWith(const KinPath& path, const KinPath& prefix) {
    return path.size() >= prefix.size() &&
           std::ranges::equal(path.links().first(static_cast<std::size_t>(prefix.size())),
                              prefix.links());
}

} // namespace

const std::vector<KinPath>& distantKinPaths() {
    static const std::vector<KinPath> paths = [] {
        std::vector<KinPath> all;
        collectKinPaths(KinPath{}, all);
        // The walk meets a long path before a later short one. The stable sort puts short paths
        // first and keeps the order of kinLinks within one length.
        std::ranges::stable_sort(
            all, [](const KinPath& a, const KinPath& b) { return a.size() < b.size(); });
        return all;
    }();
    return paths;
}

std::vector<KinLink> linksThatMayFollow(const KinPath& partial) {
    std::vector<KinLink> next;
    // Adding a link to a full path would throw.
    if (partial.full()) {
        return next;
    }
    for (const KinLinkInfo& info : kinLinks) {
        const KinPath longer = partial.with(info.link);
        // After "son" a daughter is offered although son.daughter is an heir, because
        // son.daughter.son is in the list.
        if (std::ranges::any_of(distantKinPaths(),
                                [&](const KinPath& path) { return startsWith(path, longer); })) {
            next.push_back(info.link);
        }
    }
    return next;
}

} // namespace harzel
