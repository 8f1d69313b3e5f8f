/*
 * Builds the advisor window's help and about dialogs. guideHtml assembles one HTML page in pieces:
 * fixed Russian markup, two sentences taken from the advice library and escaped, and two
 * definition lists of table columns that columnList builds from the same title and description
 * functions the tables use. textDialog puts any such page into a dialog with a read-only text
 * browser and a Close button, and the dialog deletes itself when closed. createGuideDialog and
 * createAboutDialog differ only in page, object names and a size counted in characters and lines
 * of the parent's font.
 */
#include "ui/advisor_window/help.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "advice/words/report.h"
#include "advice/words/text.h"
#include "ui/advisor_window/files.h"
#include "ui/advisor_window/panel_widgets.h"
#include "ui/advisor_window/qt_text.h"
#include "ui/advisor_window/tables.h"

namespace advisor_window {

namespace {

// Text from the advice library is converted to a QString and then HTML-escaped, so a "<" or "&" in
// it shows as itself instead of breaking the page's markup.
QString escaped(std::string_view text) {
  return qText(text).toHtmlEscaped();
}

// A definition list of the columns: the title, then what it shows.
template <typename Columns, typename Title, typename Explain>
QString columnList(const Columns& columns, Title title, Explain explain) {
  // Each column gives one dt/dd pair, in the order of `columns`; `title(column)` must return
  // something with a `title` member, and `explain(column)` a string view or something convertible
  // to one.
  QString html = QStringLiteral("<dl>");
  for (const auto column : columns)
    html += QStringLiteral("<dt><b>") + escaped(title(column).title) +
            QStringLiteral("</b></dt><dd>") + escaped(explain(column)) + QStringLiteral("</dd>");
  return html + QStringLiteral("</dl>");
}

// The dialog is a child of `parent` and carries WA_DeleteOnClose, so each dialog that is closed is
// freed rather than hidden. The caller shows it; nothing here makes it modal.
QDialog* textDialog(QWidget* parent, const QString& name, const QString& textName,
                    const QString& title, const QString& html, QSize size) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(name);
  dialog->setWindowTitle(title);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  auto* column = new QVBoxLayout(dialog);
  auto* text = new QTextBrowser(dialog);
  text->setObjectName(textName);
  // Links in the page are not handed to an outside browser.
  text->setOpenExternalLinks(false);
  // A page to read, kerned like print, though the window's own text is not.
  QFont kerned;
  kerned.setStyleStrategy(QFont::PreferDefault);
  text->setFont(kerned);
  text->setHtml(html);
  describe(text, title, u("Текст справки; прокручивается стрелками и клавишами страниц."));
  column->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  // The box's Close button emits rejected; it is routed to close(), which, with WA_DeleteOnClose
  // set, also deletes the dialog.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  column->addWidget(buttons);
  // The size comes from the caller in font units, so the dialog grows with the user's font.
  dialog->resize(size);
  return dialog;
}

}  // namespace

// The page is built in pieces because some text is not fixed: the no-material sentence, the μ
// formula and the column lists come from the advice library and are escaped. The fixed pieces are
// markup already and must not be escaped.
QString guideHtml() {
  QString html =
      u("<h2>Подбор кольца</h2>"
        "<p>Окно подбирает стандартное ферритовое кольцо для выходного трансформатора T2 "
        "полумостового блока питания: для каждого кольца серий К, R и TX (и для ваших колец) оно "
        "выполняет расчёт калькулятора Зеловита, округляет витки до целых, выбирает провод, "
        "проверяет, влезают ли обмотки в отверстие, и считает, сколько провода отрезать. "
        "Ответ обновляется с каждой нажатой клавишей.</p>"
        "<h3>Что вводить</h3>"
        "<p><b>Индукция Bмакс</b> — наибольшая индукция в сердечнике, Тл. "
        "<b>Напряжение питания</b> — постоянное напряжение полумоста, В. "
        "<b>Частота</b> — частота преобразования, кГц. <b>Нагрузки</b> — до трёх, каждая "
        "напряжением и током; нагрузка с двумя пустыми полями не используется. Дробную часть "
        "можно отделять запятой или точкой.</p>"
        "<p>Поле, которое нельзя использовать, обводится красным, а причина пишется под группой "
        "полей; пока такое поле есть, окно показывает результаты прежних данных, и копировать "
        "или сохранять отчёт нельзя.</p>"
        "<p>В <b>Параметрах расчёта</b>: Ku — какую долю отверстия может занять медь, класс "
        "эмали провода, температура обмоток, толщина покрытия кольца, материал (феррит) с "
        "температурой среды и допустимым нагревом, серии колец и свои кольца. ");
  // This sentence closes the paragraph that the previous piece leaves open; the next piece starts
  // with its full stop and "</p>".
  html += escaped(advice::no_material_text());
  html +=
      u(".</p>"
        "<h3>Таблица колец</h3>"
        "<p>Сверху — рекомендация: самое маленькое кольцо, сердечник которого достаточен, "
        "обмотки влезают, а с материалом — нагрев не выше допустимого. В таблице подходящие "
        "кольца от меньшего к большему; «Показать все кольца» добавляет остальные серым с "
        "причиной. Щелчок по заголовку упорядочивает таблицу; подсказка заголовка объясняет "
        "столбец, подсказка строки — почему кольцо не подходит и его предупреждения целиком. "
        "Кружок перед названием отмечает ваше кольцо. Столбцы:</p>");
  // The ring table's columns, each titled and explained by the advice's own functions, so the
  // guide says what the header hints say.
  html += columnList(kRingColumns, advice::ring_column, advice::ring_column_description);
  html +=
      u("<h3>Выбранное кольцо</h3>"
        "<p>Под таблицей — обмотки выбранного кольца, его данные, предупреждения (красным) и "
        "чертёж в масштабе: каждая обмотка — цветная полоса, пунктир — оставшееся отверстие. "
        "Столбцы обмоток:</p>");
  // The winding table's columns, listed in the same way.
  html += columnList(kWindingColumns, advice::winding_column, advice::winding_column_description);
  html +=
      u("<h3>Свои кольца</h3>"
        "<p><b>Ящик колец</b> (Файл → Ящик колец…) хранит ваши кольца: название, размеры, "
        "сколько их у вас, феррит («неизвестен» тоже можно) и μ — измеренную или по пробной "
        "обмотке. ");
  // The formula for μ from a trial winding, in the advice library's words.
  html += escaped(advice::mu_formula_text());
  html += u(
      " Кольца ящика можно добавить из файла колец и сохранить в файл.</p>"
      "<p><b>Мои кольца…</b> подключает файл колец: в строке название, D, d и h в "
      "миллиметрах через табуляцию, дальше по желанию число колец, феррит, μ, индуктивность "
      "пробной обмотки и её витки. Изменённый файл читается снова сам.</p>"
      "<p>Своё кольцо того же размера, что и стандартное, показывается один раз, как ваше. "
      "«Только мои кольца» подбирает кольцо только из ваших.</p>"
      "<h3>Свои материалы</h3>"
      "<p><b>Мои материалы…</b> (Файл → Мои материалы…) подключает файл ваших ферритов: "
      "строка <tt>material</tt> с названием, Bнас при 100 °C, μi, диапазоном температур и "
      "источником, под ней строки <tt>loss</tt> с коэффициентами потерь. Ваши материалы "
      "стоят в списке первыми с пометкой «мой» и заменяют одноимённые из каталога. Ошибка в "
      "файле показывается с номером строки и полем. Файл запоминается, читается снова при "
      "каждом запуске и когда меняется. Проект хранит материал по названию: если он из "
      "файла, который не подключён, окно так и говорит.</p>"
      "<h3>Проекты</h3>"
      "<p>Файл → Сохранить записывает поля, параметры, выбранное кольцо и ваши кольца в файл "
      "<i>.zelovit</i>; Файл → Открыть возвращает их. Звёздочка в заголовке окна значит, что "
      "есть несохранённые изменения. Тот же файл понимает программа "
      "<tt>zelovit-advise --design=ФАЙЛ</tt>.</p>"
      "<h3>Отчёт</h3>"
      "<p>«Копировать отчёт» кладёт в буфер обмена отчёт о выбранном кольце простым текстом, "
      "«Сохранить PDF…» записывает его с чертежом на листы A4: чертёж не уменьшается, а переходит "
      "на следующий лист, если не помещается; внизу каждого листа — дата, имя проекта, "
      "программа и номер страницы.</p>"
      "<h3>Клавиши</h3>"
      "<p>Tab переходит между полями; Alt с подчёркнутой буквой — к полю или кнопке, в любой "
      "раскладке клавиатуры. Ctrl+N, Ctrl+O, Ctrl+S — новый, открыть, сохранить проект; "
      "Ctrl+Shift+C — копировать отчёт; Ctrl+P — сохранить PDF; F1 — эта справка.</p>");
  return html;
}

// `parent` must not be null: its font sets the size, 80 average characters wide and 32 lines high.
QDialog* createGuideDialog(QWidget* parent) {
  const QFontMetrics metrics(parent->font());
  return textDialog(parent, QStringLiteral("helpDialog"), QStringLiteral("helpText"),
                    u("Справка — подбор кольца"), guideHtml(),
                    QSize(metrics.averageCharWidth() * 80, metrics.height() * 32));
}

QDialog* createAboutDialog(QWidget* parent) {
  // %1 is the application's version, escaped like any other outside text.
  const QString html =
      u("<h2>Зеловит — подбор кольца</h2><p>Версия %1</p>"
        "<p>Подбор стандартного ферритового кольца, провода и целых витков для выходного "
        "трансформатора полумостового блока питания, на расчёте калькулятора Зеловита.</p>"
        "<p>Те же расчёты из командной строки: <tt>zelovit-advise</tt>; описание — "
        "<tt>man zelovit-advisor</tt>.</p><p>Лицензия zlib.</p>")
          .arg(QCoreApplication::applicationVersion().toHtmlEscaped());
  // Smaller than the guide: 60 average characters by 16 lines of the parent's font.
  const QFontMetrics metrics(parent->font());
  return textDialog(parent, QStringLiteral("aboutDialog"), QStringLiteral("aboutText"),
                    u("О программе"), html,
                    QSize(metrics.averageCharWidth() * 60, metrics.height() * 16));
}

}  // namespace advisor_window
