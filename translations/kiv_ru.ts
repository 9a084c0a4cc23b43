<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>BoxFrame</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>Panel</source>
        <translation>Пульт</translation>
    </message>
    <message>
        <source>RAM Contents</source>
        <translation>Содержимое ОЗУ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>Показания</translation>
    </message>
    <message>
        <source>FeedBacks List</source>
        <translation>Список датчиков</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Key Properties</source>
        <translation>Свойства кнопки</translation>
    </message>
    <message>
        <source>DCC Devices List:</source>
        <translation>Список DCC-устройств:</translation>
    </message>
    <message>
        <source>Signal Decoder</source>
        <translation>Декодер светофора</translation>
    </message>
    <message>
        <source>Turnout Decoder</source>
        <translation>Декодер стрелок</translation>
    </message>
    <message>
        <source>Indication</source>
        <translation>Индикация</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Индикатор</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Set Function</source>
        <translation>Задать функцию</translation>
    </message>
    <message>
        <source>Choose input parameter</source>
        <translation>Выбор входа</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Имя проекта:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Virtual Controller</source>
        <translation>Виртуальный контроллер</translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation>Свойства объекта</translation>
    </message>
    <message>
        <source>Indicator Type:</source>
        <translation>Тип индикатора:</translation>
    </message>
    <message>
        <source>Choose DCC Device Type</source>
        <translation>Тип DCC-устройства</translation>
    </message>
    <message>
        <source>Function Info</source>
        <translation>О функции</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Объяснить</translation>
    </message>
</context>
<context>
    <name>ComPortControls</name>
    <message>
        <source>Connect</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Direct Control</source>
        <translation>Прямой режим</translation>
    </message>
    <message>
        <source>FeedBack Refresh Disable</source>
        <translation>Без опроса датчиков</translation>
    </message>
    <message>
        <source>Reset controller</source>
        <translation>Сброс контроллера</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
</context>
<context>
    <name>ConnectionView</name>
    <message>
        <source>Key:</source>
        <translation>Кнопка:</translation>
    </message>
    <message>
        <source>Key_Name</source>
        <translation>Имя_кнопки</translation>
    </message>
    <message>
        <source>View Key</source>
        <translation>Показать кнопку</translation>
    </message>
    <message>
        <source>Indicator:</source>
        <translation>Индикатор:</translation>
    </message>
    <message>
        <source>Ind_Name</source>
        <translation>Имя_индикатора</translation>
    </message>
    <message>
        <source>View Indicator</source>
        <translation>Показать индикатор</translation>
    </message>
</context>
<context>
    <name>ControllerView</name>
    <message>
        <source>DCC devices</source>
        <translation>DCC-устройства</translation>
    </message>
    <message>
        <source>Adr</source>
        <translation>Адр</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Feedback inputs</source>
        <translation>Входы датчиков</translation>
    </message>
    <message>
        <source>Key inputs</source>
        <translation>Входы кнопок</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>Индикаторы</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>No Project</source>
        <translation>Нет проекта</translation>
    </message>
    <message>
        <source>Enter Project name!</source>
        <translation>Введите имя проекта!</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Not a regular file (%1)</source>
        <translation>Не обычный файл (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — не целое число</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Не хватает памяти</translation>
    </message>
    <message>
        <source>Cannot read the controller image %1</source>
        <translation>Не удаётся прочитать образ контроллера %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>No free key slot!</source>
        <translation>Нет свободного места для кнопки!</translation>
    </message>
    <message>
        <source>Enter Key name!</source>
        <translation>Введите имя кнопки!</translation>
    </message>
    <message>
        <source>Error! Key Bit/Byte combination already used!</source>
        <translation>Ошибка! Такие байт и бит кнопки уже заняты!</translation>
    </message>
    <message>
        <source>Enter feedback name!</source>
        <translation>Введите имя датчика!</translation>
    </message>
    <message>
        <source>Too many Feedback adresses!</source>
        <translation>Слишком много адресов датчиков!</translation>
    </message>
    <message>
        <source>No free feedback slot!</source>
        <translation>Нет свободного места для датчика!</translation>
    </message>
    <message>
        <source>No free DCC device slot!</source>
        <translation>Нет свободного места для DCC-устройства!</translation>
    </message>
    <message>
        <source>Not enough free indicator LEDs!</source>
        <translation>Не хватает свободных индикаторов!</translation>
    </message>
    <message>
        <source>Click a cell to set the software controller&apos;s input</source>
        <translation>Щелчок по ячейке задаёт вход программного контроллера</translation>
    </message>
    <message>
        <source>Ошибка при открытии COM-порта!</source>
        <translation>Ошибка при открытии COM-порта!</translation>
    </message>
    <message>
        <source>Ошибка, порт недоступен!</source>
        <translation>Ошибка, порт недоступен!</translation>
    </message>
    <message>
        <source>Func.Number</source>
        <translation>№ функции</translation>
    </message>
    <message>
        <source>Aspect Name</source>
        <translation>Показание</translation>
    </message>
    <message>
        <source>DCC Code</source>
        <translation>DCC-код</translation>
    </message>
    <message>
        <source>Set...</source>
        <translation>Задать...</translation>
    </message>
    <message>
        <source>Name:%1</source>
        <translation>Имя:%1</translation>
    </message>
    <message>
        <source>Controlled by:</source>
        <translation>Управляется:</translation>
    </message>
    <message>
        <source>Controls:</source>
        <translation>Управляет:</translation>
    </message>
    <message>
        <source>Feedback address/bit combination already in use! (%1)</source>
        <translation>Такие адрес и бит датчика уже заняты! (%1)</translation>
    </message>
</context>
<context>
    <name>DecoderRows</name>
    <message>
        <source>SET</source>
        <translation>Зад.</translation>
    </message>
</context>
<context>
    <name>DeviceBoxes</name>
    <message>
        <source>Signal</source>
        <translation>Светофор</translation>
    </message>
    <message>
        <source>Turnout</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Name project &quot;%1&quot;</source>
        <translation>Имя проекта «%1»</translation>
    </message>
    <message>
        <source>Add feedback &quot;%1&quot;</source>
        <translation>Добавить датчик «%1»</translation>
    </message>
    <message>
        <source>Change feedback &quot;%1&quot;</source>
        <translation>Изменить датчик «%1»</translation>
    </message>
    <message>
        <source>Delete feedback &quot;%1&quot;</source>
        <translation>Удалить датчик «%1»</translation>
    </message>
    <message>
        <source>Add key &quot;%1&quot;</source>
        <translation>Добавить кнопку «%1»</translation>
    </message>
    <message>
        <source>Change key &quot;%1&quot;</source>
        <translation>Изменить кнопку «%1»</translation>
    </message>
    <message>
        <source>Delete key &quot;%1&quot;</source>
        <translation>Удалить кнопку «%1»</translation>
    </message>
    <message>
        <source>Add device &quot;%1&quot;</source>
        <translation>Добавить устройство «%1»</translation>
    </message>
    <message>
        <source>Change device &quot;%1&quot;</source>
        <translation>Изменить устройство «%1»</translation>
    </message>
    <message>
        <source>Delete device &quot;%1&quot;</source>
        <translation>Удалить устройство «%1»</translation>
    </message>
    <message>
        <source>Add block &quot;%1&quot;</source>
        <translation>Добавить группу «%1»</translation>
    </message>
    <message>
        <source>Change block &quot;%1&quot;</source>
        <translation>Изменить группу «%1»</translation>
    </message>
    <message>
        <source>Delete block &quot;%1&quot;</source>
        <translation>Удалить группу «%1»</translation>
    </message>
    <message>
        <source>Set function &quot;%1&quot;</source>
        <translation>Задать функцию «%1»</translation>
    </message>
    <message>
        <source>Clear function &quot;%1&quot;</source>
        <translation>Очистить функцию «%1»</translation>
    </message>
    <message>
        <source>Place tile</source>
        <translation>Поставить плитку</translation>
    </message>
    <message>
        <source>Erase tile</source>
        <translation>Стереть плитку</translation>
    </message>
    <message>
        <source>Change panel object &quot;%1&quot;</source>
        <translation>Изменить объект пульта «%1»</translation>
    </message>
    <message>
        <source>Change aspects</source>
        <translation>Изменить показания</translation>
    </message>
</context>
<context>
    <name>ExplainBox</name>
    <message>
        <source>Virtual Controller</source>
        <translation>Виртуальный контроллер</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Объяснение</translation>
    </message>
    <message>
        <source>Click to explain this function</source>
        <translation>Щёлкните, чтобы объяснить эту функцию</translation>
    </message>
    <message>
        <source>Panel simulation</source>
        <translation>Симуляция пульта</translation>
    </message>
</context>
<context>
    <name>FeedbackBoxes</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>RS485 Bus Address:</source>
        <translation>Адрес RS485:</translation>
    </message>
    <message>
        <source>Bit: 7</source>
        <translation>Бит 7</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FramedBox</name>
    <message>
        <source>Scroll the box across</source>
        <translation>Прокрутить окно вбок</translation>
    </message>
    <message>
        <source>Scroll the box up or down</source>
        <translation>Прокрутить окно вверх или вниз</translation>
    </message>
</context>
<context>
    <name>FunctionsListBox</name>
    <message>
        <source>Contents:</source>
        <translation>Состав:</translation>
    </message>
    <message>
        <source>Used in:</source>
        <translation>Используется:</translation>
    </message>
</context>
<context>
    <name>IndicationBoxes</name>
    <message>
        <source>Single (Direct logic)</source>
        <translation>Одиночный (прямая логика)</translation>
    </message>
    <message>
        <source>Grouped (Trigger logic)</source>
        <translation>Группа (триггерная логика)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Fn.Name:</source>
        <translation>Функция:</translation>
    </message>
</context>
<context>
    <name>InputChooserBox</name>
    <message>
        <source>Feedbacks</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Already defined functions</source>
        <translation>Заданные функции</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KeyBoxes</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>ID (Byte):</source>
        <translation>№ (байт):</translation>
    </message>
    <message>
        <source>ID (Bit):</source>
        <translation>№ (бит):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LanguageLoader</name>
    <message>
        <source>Other file...</source>
        <translation>Другой файл...</translation>
    </message>
    <message>
        <source>Language files</source>
        <translation>Файлы языка</translation>
    </message>
</context>
<context>
    <name>LinkBoxes</name>
    <message>
        <source>The upload did not start: the project does not compile.</source>
        <translation>Загрузка не начата: проект не компилируется.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Clear LOG</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Drag to make the log higher or lower</source>
        <translation>Потяните, чтобы сделать журнал выше или ниже</translation>
    </message>
    <message>
        <source>Log height</source>
        <translation>Высота журнала</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Recent Projects</source>
        <translation>Последние проекты</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>DCC Devices List</source>
        <translation>Список DCC-устройств</translation>
    </message>
    <message>
        <source>FeedBack List</source>
        <translation>Список датчиков</translation>
    </message>
    <message>
        <source>Key List</source>
        <translation>Список кнопок</translation>
    </message>
    <message>
        <source>Indication</source>
        <translation>Индикация</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Компилировать</translation>
    </message>
    <message>
        <source>Upload-&gt;</source>
        <translation>Загрузить-&gt;</translation>
    </message>
    <message>
        <source>Download&lt;-</source>
        <translation>Выгрузить&lt;-</translation>
    </message>
    <message>
        <source>View RAM</source>
        <translation>Просмотр ОЗУ</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Симуляция</translation>
    </message>
    <message>
        <source>Keys/Indication Connection Diagramm</source>
        <translation>Схема подключения кнопок и индикаторов</translation>
    </message>
    <message>
        <source>Front Panel Editor</source>
        <translation>Редактор пульта</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>Параметры программы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Communication Settings</source>
        <translation>Параметры связи</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>Показания</translation>
    </message>
    <message>
        <source>Virtual Controller</source>
        <translation>Виртуальный контроллер</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>ObjectList</name>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ObjectPropertiesView</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Controlled by:</source>
        <translation>Управляется:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PanelBoxView</name>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Симуляция</translation>
    </message>
</context>
<context>
    <name>ProjectMenu</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KIV Configurator Project</source>
        <translation>Проект KIV Configurator</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot;? It holds another project.</source>
        <translation>Заменить «%1»? В нём другой проект.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RamControls</name>
    <message>
        <source>Read</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>SetFunctionBox</name>
    <message>
        <source>Set Function</source>
        <translation>Задать функцию</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Operator %1</source>
        <translation>Операция %1</translation>
    </message>
    <message>
        <source>Operand %1</source>
        <translation>Вход %1</translation>
    </message>
</context>
<context>
    <name>SignalDecoderBox</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>DCC Address:</source>
        <translation>DCC-адрес:</translation>
    </message>
    <message>
        <source>Signal Type:</source>
        <translation>Тип сигнала:</translation>
    </message>
    <message>
        <source>Fn.Name:</source>
        <translation>Функция:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SignalTypesBox</name>
    <message>
        <source>Signal Type</source>
        <translation>Тип светофора</translation>
    </message>
</context>
<context>
    <name>TurnoutDecoderBox</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>DCC Address:</source>
        <translation>DCC-адрес:</translation>
    </message>
    <message>
        <source>Fn.Name:</source>
        <translation>Функция:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VirtualControllerBox</name>
    <message>
        <source>Explain</source>
        <translation>Объяснить</translation>
    </message>
</context>
</TS>
