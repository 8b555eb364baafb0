/*
 * Checks that a replacer puts a held text into the scene's text table, that the later text of one
 * name wins, and that without a table nothing fails.
 */
#include "foundation/download/qvn_asset_replacer.h"
#include "foundation/download/qvn_file_object_holder.h"
#include "foundation/text/text_manager.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

class HeldContentTest : public EngineTest {
protected:
    void PlaceTextReplacer() {
        Node& node = SceneRoot().AddChild("Replacer");
        // The node stays inactive until the asset name is set, because the replacer starts its
        // work on activation.
        node.SetActive(false);
        node.Add<QVNAssetReplacer_AssetBundleToCSV>().m_AssetName = "Texts";
        node.SetActive(true);
    }
};

TEST_F(HeldContentTest, HeldTextsGoIntoTheSceneTableIfThereIsOne) {
    QVNFileObjectHolder::Instance()->AddTextAsset("Texts", "1,old");
    QVNFileObjectHolder::Instance()->AddTextAsset("Texts", "1,new");
    PlaceTextReplacer();

    auto& table = Spawn<TextManager>();
    PlaceTextReplacer();
    EXPECT_EQ(table.TextList().at(1), "new");
}

}  // namespace
}  // namespace corvallen
