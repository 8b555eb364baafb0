#include "foundation/text/text_object.h"

#include "engine/render/label.h"
#include "foundation/text/text_manager.h"

namespace corvallen {

void TextObject::OnShow() {
    if (TextManager::Instance()) m_Label->SetText(Text(TextIndex));
}

}  // namespace corvallen
