/*
 * Builds a masked holder, puts a pager inside it and gives the pager one page for each picture, in
 * the order of the list.
 */
#include "controls/picturePages.h"

#include "platform/picture.h"

namespace glyphspin {

SwipePager& addPicturePages(App& app, Group& parent, const constants::dialogue::PagePositions& positions,
                            const std::vector<std::string>& pictures) {
    auto& holder = parent.add<Group>();
    holder.setMask(std::string(positions.maskgfx), positions.mask);
    auto& pager = holder.add<SwipePager>(app, Point{}, positions.spaceX);
    for (const std::string& picture : pictures) {
        Group& page = pager.addPage();
        page.add<Picture>(picture, positions.page);
        // Touches are taken over the whole window, not just where the picture lies.
        page.setTouchArea(positions.mask);
    }
    return pager;
}

}  // namespace glyphspin
