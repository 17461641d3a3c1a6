<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CardExporter</name>
    <message>
        <source>Save Design Card</source>
        <translation>デザインカードを保存</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>マス目表</translation>
    </message>
    <message>
        <source>Save Pattern Book</source>
        <translation>デザインブックを保存</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>%1 is empty: there is no design to save as a card.</source>
        <translation>%1 は空です。カードとして保存するデザインがありません。</translation>
    </message>
    <message>
        <source>There are no designs to put in the book.</source>
        <translation>ブックに入れるデザインがありません。</translation>
    </message>
    <message>
        <source>%1 patterns.pdf</source>
        <extracomment>The pattern book&apos;s file name, %1 the save&apos;s name without &quot;.dat&quot;.</extracomment>
        <translation>%1 デザイン.pdf</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Read by screen readers: the grid&apos;s name, then its current cell.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>%1 列、%2 行</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message numerus="yes">
        <source>pattern book of %n designs written to %1 (%2)</source>
        <extracomment>%1 the PDF file, %2 the paper size (&quot;A4&quot;, &quot;Letter&quot;).</extracomment>
        <translation>
            <numerusform>%n 個のデザインのブックを %1 に書き込みました (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written</source>
        <translation>「%1」を書き込みました</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>the change was made (%1), but its report could not be written to standard output: %2</source>
        <translation>変更は行われました (%1) が、その報告を標準出力に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>標準出力: %1</translation>
    </message>
    <message>
        <source>missing arguments</source>
        <translation>引数が足りません</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>引数が多すぎます</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>internal error (%1)</source>
        <translation>内部エラー (%1)</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND ARGUMENTS... (&quot;%1 --help&quot; lists the commands)</source>
        <translation>使い方: %1 コマンド 引数... (「%1 --help」でコマンドの一覧)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>不明なコマンドです</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of checksum regions: &quot;player 1, player 2 and region 6&quot;.</extracomment>
        <translation>%1 と %2</translation>
    </message>
    <message numerus="yes">
        <source>stored %n corrected checksums in %1</source>
        <translation>
            <numerusform>%1 に修正したチェックサムを %n 個保存しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n patterns written to %1 %2</source>
        <extracomment>%1 the folder; %2 the next text, &quot;(%n empty slots skipped)&quot;.</extracomment>
        <translation>
            <numerusform>%1 に %n 個のデザインを書き込みました %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n empty slots skipped)</source>
        <translation>
            <numerusform>(空きスロット %n 個は飛ばしました)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>contact sheet of %n designs written to %1 (%2 x %3)</source>
        <extracomment>%1 the picture file, %2 x %3 its size in pixels.</extracomment>
        <translation>
            <numerusform>%n 個のデザインの一覧を %1 に書き込みました (%2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were written</source>
        <translation>
            <numerusform>%n 個のファイルを書き込みました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the checksums of %1 in &quot;%2&quot; do not match the data they protect, so the file may be damaged; the %3 goes on and stores correct checksums</source>
        <extracomment>%n how many checksums, %1 their regions (&quot;player 1 and region 6&quot;), %2 the save, %3 the command (&quot;import&quot;).</extracomment>
        <translation>
            <numerusform>「%2」の %1 のチェックサムが保護するデータと一致しません。ファイルが壊れている可能性があります。%3 は続行し、正しいチェックサムを保存します</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardActions</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Move %1 Here</source>
        <translation>%1 をここへ移動</translation>
    </message>
    <message>
        <source>Swap with %1</source>
        <translation>%1 と入れ替え</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>手紙</translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation>デザイン情報</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>Show all designs</source>
        <translation>すべてのデザインを表示</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>ACS to PAT Converter</source>
        <translation>ACS→PAT 変換</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: chooses the .acs design file to convert.</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Design preview</source>
        <translation>デザインのプレビュー</translation>
    </message>
    <message>
        <source>Anicro Desapro Save (*.acs)</source>
        <extracomment>File dialog filter; &quot;(*.acs)&quot; stays as it is.</extracomment>
        <translation>Anicro Desapro セーブ (*.acs)</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>Conversion progress, %1 a whole number from 0 to 100.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完了！</translation>
    </message>
    <message>
        <source>.PAT file exported to: %1</source>
        <translation>.PAT ファイルを書き出しました: %1</translation>
    </message>
</context>
<context>
    <name>DesignArranger</name>
    <message>
        <source>Pattern File (*.pat)</source>
        <translation>デザインファイル (*.pat)</translation>
    </message>
    <message numerus="yes">
        <source>
… and %n more</source>
        <translation>
            <numerusform>
…ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the design in %1?</source>
        <translation>%1 のデザインを置き換えますか？</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>%1 に貼り付け</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>%1 を %2 へ移動</translation>
    </message>
    <message>
        <source>Drop onto %1</source>
        <translation>%1 にドロップ</translation>
    </message>
    <message>
        <source>the dropped picture</source>
        <translation>ドロップされた画像</translation>
    </message>
    <message>
        <source>the picture on the clipboard</source>
        <translation>クリップボードの画像</translation>
    </message>
    <message>
        <source>Open Pattern File</source>
        <translation>デザインファイルを開く</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>%1 に読み込む</translation>
    </message>
    <message>
        <source>%1: no empty slot left in %2</source>
        <translation>%1: %2 に空きがありません</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: キャンセルしました</translation>
    </message>
    <message>
        <source>No file was imported.</source>
        <translation>読み込んだファイルはありません。</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n files:
%2</source>
        <translation>
            <numerusform>%n 個中 %1 個のファイルを読み込みました:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Not imported:
%1</source>
        <translation>読み込まなかったもの:
%1</translation>
    </message>
    <message>
        <source>Save Pattern File</source>
        <translation>デザインファイルを保存</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>PNG として書き出す</translation>
    </message>
    <message>
        <source>There are no designs to export.</source>
        <translation>書き出すデザインがありません。</translation>
    </message>
    <message>
        <source>Export All Designs</source>
        <translation>すべてのデザインを書き出す</translation>
    </message>
    <message numerus="yes">
        <source>%n of these files already exist in &quot;%1&quot;. Replace them?</source>
        <translation>
            <numerusform>これらのうち %n 個のファイルが「%1」にすでにあります。置き換えますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept the existing files:
%1</source>
        <translation>既存のファイルを残しました:
%1</translation>
    </message>
    <message>
        <source>Not exported:
%1</source>
        <translation>書き出さなかったもの:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n designs to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n 個中 %1 個のデザインを「%2」に書き出しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Contact Sheet</source>
        <translation>一覧シートを保存</translation>
    </message>
    <message>
        <source>%1 designs.png</source>
        <extracomment>The contact sheet&apos;s file name offered; %1 the save&apos;s name without &quot;.dat&quot;.</extracomment>
        <translation>%1 デザイン.png</translation>
    </message>
</context>
<context>
    <name>DesignListModel</name>
    <message>
        <source>%1 %2
by %3 of %4</source>
        <extracomment>%1 the slot (&quot;P1-3&quot;), %2 the design&apos;s name, %3 its creator, %4 the creator&apos;s town.</extracomment>
        <translation>%1 %2
%4 の %3 作</translation>
    </message>
</context>
<context>
    <name>DesignsWindow</name>
    <message>
        <source>Save design card…</source>
        <translation>デザインカードを保存…</translation>
    </message>
    <message>
        <source>Save pattern book…</source>
        <translation>デザインブックを保存…</translation>
    </message>
    <message>
        <source>No designs match</source>
        <translation>一致するデザインはありません</translation>
    </message>
    <message>
        <source>Designs — Quiltmark</source>
        <translation>デザイン — Quiltmark</translation>
    </message>
    <message>
        <source>Designs — %1[*] — Quiltmark</source>
        <translation>デザイン — %1[*] — Quiltmark</translation>
    </message>
    <message>
        <source>Filter by label, name, creator or town</source>
        <translation>スロット・名前・作者・村で絞り込み</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>絞り込み(&amp;F):</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Import pattern or picture…</source>
        <translation>デザインまたは画像を読み込む…</translation>
    </message>
    <message>
        <source>Export as pattern file…</source>
        <translation>デザインファイルとして書き出す…</translation>
    </message>
    <message>
        <source>Export as PNG…</source>
        <translation>PNG として書き出す…</translation>
    </message>
    <message>
        <source>Show in main window</source>
        <translation>メインウィンドウで表示</translation>
    </message>
    <message>
        <source>Export all designs…</source>
        <translation>すべてのデザインを書き出す…</translation>
    </message>
    <message>
        <source>Save contact sheet…</source>
        <translation>一覧シートを保存…</translation>
    </message>
    <message>
        <source>&amp;Designs</source>
        <translation>デザイン(&amp;D)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message numerus="yes">
        <source>Zoom %n times</source>
        <translation>
            <numerusform>%n 倍に拡大</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GarmentPreview</name>
    <message>
        <source>Garment preview</source>
        <translation>服のプレビュー</translation>
    </message>
</context>
<context>
    <name>ImportPictureDialog</name>
    <message>
        <source>Frame x:</source>
        <translation>枠 x:</translation>
    </message>
    <message>
        <source>Frame y:</source>
        <translation>枠 y:</translation>
    </message>
    <message>
        <source>Frame size:</source>
        <translation>枠のサイズ:</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>合わせ方</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>リサンプリング</translation>
    </message>
    <message>
        <source>Picture and frame</source>
        <translation>画像と枠</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Flip left–right</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Fill frame</source>
        <translation>枠いっぱい</translation>
    </message>
    <message>
        <source>Fit whole picture</source>
        <translation>画像全体を収める</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>なめらか</translation>
    </message>
    <message>
        <source>Pixel art</source>
        <translation>ドット絵</translation>
    </message>
    <message>
        <source>Import Picture into %1</source>
        <translation>%1 に画像を読み込む</translation>
    </message>
    <message>
        <source>Import Picture</source>
        <translation>画像を読み込む</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>All four sections</source>
        <translation>4 つのパーツすべて</translation>
    </message>
    <message>
        <source>2 × 2 sections</source>
        <translation>2 × 2 パーツ</translation>
    </message>
    <message>
        <source>Every palette (mean colour difference)</source>
        <translation>各パレット（平均色差）</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>ディザリング</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Automatic (%1, error %2)</source>
        <translation>自動（%1、誤差 %2）</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation>%1（誤差 %2）</translation>
    </message>
    <message>
        <source>Palette %1: mean colour difference %2</source>
        <translation>パレット %1: 平均色差 %2</translation>
    </message>
    <message>
        <source>%1: palette %2, mean colour difference %3</source>
        <translation>%1: パレット %2、平均色差 %3</translation>
    </message>
    <message>
        <source>%1 (auto): %2</source>
        <translation>%1 (自動): %2</translation>
    </message>
    <message>
        <source>Floyd–Steinberg</source>
        <translation>フロイド–スタインバーグ</translation>
    </message>
    <message>
        <source>Pattern preview</source>
        <translation>デザインのプレビュー</translation>
    </message>
</context>
<context>
    <name>LetterEditor</name>
    <message>
        <source>In-Game View: the header as the game shows it, with the name put in at the name position (an estimate)</source>
        <translation>ゲーム内表示: ゲームが表示するとおりのヘッダー。名前は名前の位置に入ります（推定）</translation>
    </message>
    <message>
        <source>Estimation: about where the game ends a line of the body; the exact place depends on the game&apos;s own font</source>
        <translation>推定: 本文の行がゲームで折り返されるおおよその位置。正確な位置はゲーム自体のフォントによります</translation>
    </message>
    <message>
        <source>Preview paper style</source>
        <translation>便せんのプレビュー</translation>
    </message>
    <message>
        <source>Letter Editor</source>
        <translation>手紙エディター</translation>
    </message>
    <message>
        <source>Letter:</source>
        <translation>手紙:</translation>
    </message>
    <message>
        <source>Name Position (0-32, 0 = not included):</source>
        <translation>名前の位置 (0-32、0 = なし):</translation>
    </message>
    <message>
        <source>Present Hex (FFF1 = no present):</source>
        <translation>プレゼント hex (FFF1 = なし):</translation>
    </message>
    <message>
        <source>Paper Style (00-67):</source>
        <translation>便せん (00-67):</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>ヘッダー:</translation>
    </message>
    <message>
        <source>In-Game View</source>
        <translation>ゲーム内表示</translation>
    </message>
    <message>
        <source>Body:</source>
        <translation>本文:</translation>
    </message>
    <message>
        <source>Estimation</source>
        <translation>推定</translation>
    </message>
    <message>
        <source>Body text will wrap</source>
        <translation>本文は折り返されます</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>フッター:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Header estimation (in-game view)</source>
        <translation>ヘッダーの推定（ゲーム内表示）</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>%1 への変更を適用しますか？</translation>
    </message>
    <message>
        <source>&lt;p&gt;This letter&apos;s paper style is %1, which is not one of 00 to 67. It stays as it is unless you choose one of those and apply.&lt;/p&gt;</source>
        <translation>&lt;p&gt;この手紙の便せんは %1 で、00〜67 のどれでもありません。そのどれかを選んで適用しない限り、そのまま残ります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Choose a paper style from 00 to 67 to apply %1.</source>
        <translation>%1 を適用するには 00〜67 の便せんを選んでください。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>手紙</translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation>デザイン情報</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save design card…</source>
        <translation>デザインカードを保存…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>The palette designs are shown in here; it changes no design</source>
        <translation>ここでデザインを表示するパレット。デザインは変更されません</translation>
    </message>
    <message>
        <source>Quiltmark — a pattern and letter editor for Animal Crossing: City Folk saves.</source>
        <translation>Quiltmark — Animal Crossing: City Folk のセーブデータ用デザイン・手紙エディター。</translation>
    </message>
    <message>
        <source>Made with Quiltmark</source>
        <translation>Quiltmark で作成</translation>
    </message>
    <message>
        <source>Section %1: empty</source>
        <translation>パーツ %1: 空き</translation>
    </message>
    <message>
        <source>Pattern slots</source>
        <translation>デザインのスロット</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>落書き</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Previous slot</source>
        <translation>前のスロット</translation>
    </message>
    <message>
        <source>Next slot</source>
        <translation>次のスロット</translation>
    </message>
    <message>
        <source>%1[*] — Quiltmark</source>
        <translation>%1[*] — Quiltmark</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Section %1 of %2: %3</source>
        <translation>%2 のパーツ %1: %3</translation>
    </message>
    <message>
        <source>Section %1: %2</source>
        <translation>パーツ %1: %2</translation>
    </message>
    <message>
        <source>Would you like to use the new screenshot style?</source>
        <translation>新しいスクリーンショットの形式を使いますか？</translation>
    </message>
    <message>
        <source>Extracted to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>Open Pattern File</source>
        <translation>デザインファイルを開く</translation>
    </message>
    <message>
        <source>Error 4: No pattern file chosen</source>
        <translation>エラー 4: デザインファイルが選ばれていません</translation>
    </message>
    <message>
        <source>Save Pattern File</source>
        <translation>デザインファイルを保存</translation>
    </message>
    <message>
        <source>Pattern File (*.pat)</source>
        <translation>デザインファイル (*.pat)</translation>
    </message>
    <message>
        <source>Error 5: No save file chosen</source>
        <translation>エラー 5: 保存先のファイルが選ばれていません</translation>
    </message>
    <message>
        <source>Quiltmark - Saving...</source>
        <translation>Quiltmark - 保存中…</translation>
    </message>
    <message>
        <source>Are you sure you want to save?</source>
        <translation>本当に保存しますか？</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>保存しました！</translation>
    </message>
    <message>
        <source>Error 2: Error copying to temporary file</source>
        <translation>エラー 2: 一時ファイルへのコピー中にエラーが発生しました</translation>
    </message>
    <message>
        <source>%1 has changed since Quiltmark opened it (the game or another program wrote it). Saving now replaces those changes with the copy you are editing. Save anyway?</source>
        <translation>%1 は Quiltmark が開いた後に変更されています（ゲームか別のプログラムが書き込みました）。今保存すると、その変更は編集中のコピーで置き換えられます。それでも保存しますか？</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>閉じる前に「%1」への変更を保存しますか？</translation>
    </message>
    <message>
        <source>.PAT file exported to: %1</source>
        <translation>.PAT ファイルを書き出しました: %1</translation>
    </message>
    <message>
        <source>Cannot start a new instance of Quiltmark: the program &quot;%1&quot; could not be started</source>
        <translation>Quiltmark の新しいインスタンスを起動できません: プログラム「%1」を起動できませんでした</translation>
    </message>
</context>
<context>
    <name>PaperPreviewLoader</name>
    <message>
        <source>Paper Style</source>
        <translation>便せん</translation>
    </message>
    <message>
        <source>The paper style preview cannot be shown: this installation of Quiltmark is missing a part of it.

%1

Installing Quiltmark again should restore it.</source>
        <translation>便せんのプレビューを表示できません: この Quiltmark のインストールにはその一部が欠けています。

%1

Quiltmark を再インストールすると直るはずです。</translation>
    </message>
    <message>
        <source>Qt version mismatch: %1</source>
        <extracomment>%1 the loader&apos;s own message, in English.</extracomment>
        <translation>Qt のバージョンが一致しません: %1</translation>
    </message>
    <message>
        <source>The paper style preview is not part of this build.</source>
        <translation>このビルドには便せんのプレビューが含まれていません。</translation>
    </message>
    <message>
        <source>Paper style previews are not configured in this build of Quiltmark: it was built without the host of a paper-image service.</source>
        <translation>この Quiltmark のビルドでは便せんのプレビューが設定されていません: 便せん画像サービスのホストなしでビルドされています。</translation>
    </message>
</context>
<context>
    <name>PaperStylePreview</name>
    <message>
        <source>Paper Style</source>
        <translation>便せん</translation>
    </message>
    <message>
        <source>Paper style %1</source>
        <translation>便せん %1</translation>
    </message>
    <message>
        <source>Paper style previews are not configured in this build of Quiltmark.</source>
        <translation>この Quiltmark のビルドでは便せんのプレビューが設定されていません。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Paper Style #%1</source>
        <translation>便せん #%1</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Tiled preview</source>
        <translation>並べて表示</translation>
    </message>
    <message>
        <source>Whole design</source>
        <translation>デザイン全体</translation>
    </message>
    <message>
        <source>Tracing opacity</source>
        <translation>下絵の不透明度</translation>
    </message>
    <message>
        <source>The arrow keys move the cursor; Space paints there with the chosen tool</source>
        <translation>矢印キーでカーソルを動かし、スペースキーで選んだ道具で塗ります</translation>
    </message>
    <message>
        <source>Tracing picture</source>
        <translation>下絵</translation>
    </message>
    <message>
        <source>The palette this design is stored with: Update keeps the one chosen here</source>
        <translation>このデザインが保存されるパレット: 更新するとここで選んだものになります</translation>
    </message>
    <message>
        <source>Switches the pattern between a simple design and a pro design; its pixels stay as they are</source>
        <translation>デザインをシンプルとプロの間で切り替えます。ピクセルはそのままです</translation>
    </message>
    <message>
        <source>Design&apos;s palette</source>
        <translation>デザインのパレット</translation>
    </message>
    <message>
        <source>Pattern Editor</source>
        <translation>デザインエディター</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>パレット:</translation>
    </message>
    <message>
        <source>Undetermined</source>
        <translation>未確定</translation>
    </message>
    <message>
        <source>Pattern Section</source>
        <translation>デザインのパーツ</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>色なし</translation>
    </message>
    <message>
        <source>colour %1 (#%2)</source>
        <extracomment>%1 the palette entry (1-15), %2 its colour as six hex digits.</extracomment>
        <translation>色 %1 (#%2)</translation>
    </message>
    <message>
        <source>Pixel grid</source>
        <translation>ピクセルのグリッド</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>%1 列 %2 行: %3</translation>
    </message>
    <message>
        <source>The arrow keys choose the current colour</source>
        <translation>矢印キーで現在の色を選びます</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>%1 への変更を適用しますか？</translation>
    </message>
    <message>
        <source>Simple Design</source>
        <translation>シンプルデザイン</translation>
    </message>
    <message>
        <source>Pro Design</source>
        <translation>プロデザイン</translation>
    </message>
    <message>
        <source>%1 — (%2, %3) colour %4</source>
        <extracomment>The title while the pointer is over the grid: the cell&apos;s column and row, its colour.</extracomment>
        <translation>%1 — (%2, %3) 色 %4</translation>
    </message>
</context>
<context>
    <name>PatternNameEditor</name>
    <message numerus="yes">
        <source>At most %n characters</source>
        <translation>
            <numerusform>最大 %n 文字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n characters fit</source>
        <translation>
            <numerusform>入るのは %n 文字だけです</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters</source>
        <translation>
            <numerusform>%1 / %n 文字</numerusform>
        </translation>
    </message>
    <message>
        <source>Pattern Name Editor</source>
        <translation>デザイン名の編集</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Pattern Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Pattern Creator:</source>
        <translation>作者:</translation>
    </message>
    <message>
        <source>Creator&apos;s Town:</source>
        <translation>村:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Pattern slot</source>
        <translation>デザインのスロット</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>%1 への変更を適用しますか？</translation>
    </message>
</context>
<context>
    <name>PatternToolBar</name>
    <message>
        <source>Tools</source>
        <translation>道具</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Shift+click fills. Right-click picks a colour, with any tool</source>
        <translation>Shift+クリックで塗りつぶし。どの道具でも右クリックで色を拾います</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Fills the cells of one colour touching side by side</source>
        <translation>辺でつながった同じ色のマスを塗りつぶします</translation>
    </message>
    <message>
        <source>Pick colour</source>
        <translation>色を拾う</translation>
    </message>
    <message>
        <source>A click takes a cell&apos;s colour; so does a right-click with any tool</source>
        <translation>クリックでマスの色を拾います。どの道具でも右クリックで同じことができます</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Press, drag, release; Shift keeps it horizontal, vertical or at 45°</source>
        <translation>押してドラッグし、離します。Shift で水平・垂直・45°に固定</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Corner to corner; Shift makes a square</source>
        <translation>角から角へ。Shift で正方形</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>塗りつぶした四角形</translation>
    </message>
    <message>
        <source>Move tracing picture</source>
        <translation>下絵を動かす</translation>
    </message>
    <message>
        <source>Drag moves the tracing picture, the wheel scales it; the arrow keys move it and Page Up and Page Down scale it</source>
        <translation>ドラッグで下絵を動かし、ホイールで拡大縮小します。矢印キーで動かし、Page Up と Page Down で拡大縮小します</translation>
    </message>
    <message>
        <source>Mirror left–right</source>
        <translation>左右対称に描く</translation>
    </message>
    <message>
        <source>Every drawing tool paints its mirror image too</source>
        <translation>描く道具がすべて鏡像も描きます</translation>
    </message>
    <message>
        <source>Mirror top–bottom</source>
        <translation>上下対称に描く</translation>
    </message>
    <message>
        <source>Flip left–right</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip top–bottom</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>By one cell; what leaves one edge comes back at the other</source>
        <translation>1 マスずつ。端から出た分は反対側から戻ります</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>左にずらす</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>右にずらす</translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>上にずらす</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>下にずらす</translation>
    </message>
    <message>
        <source>Replace colour…</source>
        <translation>色を置き換え…</translation>
    </message>
    <message>
        <source>Every cell of one colour becomes another</source>
        <translation>ある色のマスをすべて別の色にします</translation>
    </message>
    <message>
        <source>Apply to all sections</source>
        <translation>全パーツに適用</translation>
    </message>
    <message>
        <source>Flip, rotate, shift and replace act on the four sections alike</source>
        <translation>反転・回転・ずらし・置き換えを 4 つのパーツすべてに同じように行います</translation>
    </message>
    <message>
        <source>Tiled preview</source>
        <translation>並べて表示</translation>
    </message>
    <message>
        <source>The shown section 3 × 3, to see the seams</source>
        <translation>表示中のパーツを 3 × 3 に並べ、つなぎ目を確かめます</translation>
    </message>
    <message>
        <source>Whole design</source>
        <translation>デザイン全体</translation>
    </message>
    <message>
        <source>The four sections together; a click shows a section</source>
        <translation>4 つのパーツをまとめて表示。クリックでそのパーツを表示します</translation>
    </message>
    <message>
        <source>Tracing picture…</source>
        <translation>下絵…</translation>
    </message>
    <message>
        <source>A picture behind the grid to trace; never saved</source>
        <translation>マス目の下に置いてなぞる画像。保存はされません</translation>
    </message>
    <message>
        <source>Hide tracing picture</source>
        <translation>下絵を隠す</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Also Ctrl+wheel</source>
        <translation>Ctrl+ホイールでも可</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>PictureButton</name>
    <message>
        <source>Shortcut: %1</source>
        <translation>ショートカット: %1</translation>
    </message>
</context>
<context>
    <name>PictureFramer</name>
    <message>
        <source>%1: frame at x %2, y %3, %4 pixels square</source>
        <extracomment>Read by screen readers: %1 the control&apos;s name, then the frame&apos;s left, top and side in pixels of the picture.</extracomment>
        <translation>%1: 枠は x %2、y %3、%4 ピクセル四方</translation>
    </message>
</context>
<context>
    <name>Plugins</name>
    <message>
        <source>%1 is not %2 of this version of Quiltmark.</source>
        <extracomment>%1 a file, %2 what the plugin is, as a noun with its article: &quot;the update check&quot;, &quot;the paper style preview&quot;.</extracomment>
        <translation>%1 はこのバージョンの Quiltmark の%2ではありません。</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 がありません。</translation>
    </message>
    <message>
        <source>The plugin</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>the update check</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>the paper style preview</source>
        <translation>便せんのプレビュー</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>ReplaceColourDialog</name>
    <message>
        <source>Replace colour</source>
        <translation>色の置き換え</translation>
    </message>
    <message>
        <source>colour %1</source>
        <translation>色 %1</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>置き換える色:</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>新しい色:</translation>
    </message>
    <message>
        <source>Shown section</source>
        <translation>表示中のパーツ</translation>
    </message>
    <message>
        <source>All four sections</source>
        <translation>4 つのパーツすべて</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
</context>
<context>
    <name>SaveDocument</name>
    <message>
        <source>%1 is the save you are editing, not a pattern file.</source>
        <translation>%1 は編集中のセーブデータで、デザインファイルではありません。</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>%1 に読み込む</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 を編集</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 の名前を変更</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <translation>%1 と %2 を入れ替え</translation>
    </message>
    <message>
        <source>Copy %1 onto %2</source>
        <translation>%1 を %2 にコピー</translation>
    </message>
    <message>
        <source>Edit letter %1</source>
        <translation>手紙 %1 を編集</translation>
    </message>
</context>
<context>
    <name>SaveOpening</name>
    <message>
        <source>Open Animal Crossing: City Folk Save</source>
        <translation>Animal Crossing: City Folk のセーブデータを開く</translation>
    </message>
    <message>
        <source>Animal Crossing Save (*.dat)</source>
        <translation>Animal Crossing のセーブデータ (*.dat)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>The checksums of %1 in &quot;%2&quot; do not match the data they protect.

The game may reject the file as it is, or the file may be damaged. Save writes correct checksums.</source>
        <extracomment>%n how many checksums, %1 their regions (&quot;player 1 and region 6&quot;), %2 the save.</extracomment>
        <translation>
            <numerusform>「%2」の %1 のチェックサムが、保護しているデータと一致しません。

ゲームがこのままのファイルを受け付けないか、ファイルが壊れている可能性があります。保存すると正しいチェックサムが書き込まれます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Error 3: Couldn&apos;t delete temporary file</source>
        <translation>エラー 3: 一時ファイルを削除できませんでした</translation>
    </message>
</context>
<context>
    <name>ScreenshotComposer</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」を書き込めません: %2</translation>
    </message>
    <message>
        <source>Screenshot composer</source>
        <translation>スクリーンショットの作成</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>左側面</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>右側面</translation>
    </message>
    <message>
        <source>Front section</source>
        <translation>前のパーツ</translation>
    </message>
    <message>
        <source>Back section</source>
        <translation>後ろのパーツ</translation>
    </message>
    <message>
        <source>Left section</source>
        <translation>左のパーツ</translation>
    </message>
    <message>
        <source>Right section</source>
        <translation>右のパーツ</translation>
    </message>
    <message>
        <source>Extracted to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
</context>
<context>
    <name>SlotItem</name>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>名前: </translation>
    </message>
    <message>
        <source>Creator: </source>
        <translation>作者: </translation>
    </message>
    <message>
        <source>Town: </source>
        <translation>村: </translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Error 1: No file chosen</source>
        <translation>エラー 1: ファイルが選ばれていません</translation>
    </message>
    <message>
        <source>Error 2: Error copying to temporary file</source>
        <translation>エラー 2: 一時ファイルへのコピー中にエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>Undo %1</source>
        <translation>元に戻す: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>やり直す: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 closed the connection before its answer was complete</source>
        <translation>%1 は応答を終える前に接続を閉じました</translation>
    </message>
    <message>
        <source>%1 answered with the error &quot;%2&quot;</source>
        <translation>%1 はエラー「%2」を返しました</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>%1 に接続を拒否されました</translation>
    </message>
    <message>
        <source>the server %1 was not found</source>
        <translation>サーバー %1 が見つかりません</translation>
    </message>
    <message>
        <source>%1 closed the connection without answering</source>
        <translation>%1 は応答せずに接続を閉じました</translation>
    </message>
    <message>
        <source>%1 did not answer in time</source>
        <translation>%1 が時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>%1 sent an answer that is not valid HTTP</source>
        <translation>%1 から有効な HTTP ではない応答が届きました</translation>
    </message>
    <message>
        <source>no network connection to %1 (%2)</source>
        <translation>%1 へのネットワーク接続がありません (%2)</translation>
    </message>
    <message>
        <source>the update server &quot;%1&quot; built into this program is not a valid host name</source>
        <translation>このプログラムに組み込まれた更新サーバー「%1」は有効なホスト名ではありません</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <translation>%1 が %2 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>the answer from %1 is larger than %2 bytes, too large for an update number</source>
        <translation>%1 からの応答が %2 バイトを超えています。更新番号としては大きすぎます</translation>
    </message>
    <message>
        <source>%1 sent a redirect (&quot;%2&quot;) instead of the update number</source>
        <translation>%1 は更新番号ではなくリダイレクト (「%2」) を返しました</translation>
    </message>
    <message>
        <source>the download is larger than %1 bytes</source>
        <translation>ダウンロードが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>%1 did not complete the download within %2 seconds</source>
        <translation>%1 から %2 秒以内にダウンロードが完了しませんでした</translation>
    </message>
    <message>
        <source>%1 answered &quot;%2&quot;</source>
        <translation>%1 は「%2」と応答しました</translation>
    </message>
    <message>
        <source>%1 sent an empty file</source>
        <translation>%1 から空のファイルが届きました</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>更新を確認できませんでした: %1</translation>
    </message>
    <message>
        <source>Could not check for updates: the update page of %1 is empty</source>
        <translation>更新を確認できませんでした: %1 の更新ページが空です</translation>
    </message>
    <message>
        <source>Could not check for updates: the update page of %1 does not hold an update number, but %2</source>
        <translation>更新を確認できませんでした: %1 の更新ページに更新番号がなく、%2 が入っています</translation>
    </message>
    <message>
        <source>New update available! Download now?</source>
        <translation>新しい更新があります。今すぐダウンロードしますか？</translation>
    </message>
    <message>
        <source>New update downloaded as <byte value="xd"/>
%1</source>
        <translation>新しい更新をダウンロードしました:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t Download File!</source>
        <translation>ファイルをダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>Could not check for updates: this installation of Quiltmark is missing a part of it.

%1

Installing Quiltmark again should restore it.</source>
        <translation>更新を確認できませんでした: この Quiltmark のインストールには欠けている部分があります。

%1

Quiltmark をインストールし直すと元に戻るはずです。</translation>
    </message>
</context>
</TS>
